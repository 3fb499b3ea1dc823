/*
 * Turns text into bools, float lists and quaternions, and the latter two back into text. One
 * tokenizer splits a string into floats; the fixed-size vector reader and the quaternion reader
 * both call it and then judge the count. The readers assign their output only once the text is
 * accepted, so a false result leaves the caller's value as it was.
 */
#include "engine/core/FieldCodec.h"

#include <cctype>
#include <vector>

namespace Engine {

bool FieldCodec<bool>::Read(std::string_view text, bool& out) {
    std::string lower;
    // The cast to unsigned char is needed because tolower is undefined for negative char values.
    // Blanks are kept, so " true" is refused while "TRUE" passes.
    for (char c : text) lower.push_back(static_cast<char>(std::tolower(static_cast<unsigned char>(c))));
    if (lower == "true" || lower == "1") {
        out = true;
        return true;
    }
    if (lower == "false" || lower == "0") {
        out = false;
        return true;
    }
    return false;
}

namespace {
// A bad token empties the whole result: "1 x 3" gives no numbers, not one, so the callers' count
// checks refuse it.
std::vector<float> Numbers(std::string_view text) {
    std::vector<float> out;
    std::size_t i = 0;
    while (i < text.size()) {
        while (i < text.size() && (text[i] == ' ' || text[i] == ',' || text[i] == '\t')) ++i;
        std::size_t end = i;
        while (end < text.size() && text[end] != ' ' && text[end] != ',' && text[end] != '\t') ++end;
        // Only separators were left, as after the 2 in "1 2 ".
        if (end == i) break;
        auto value = InvariantNumber::ParseFloat(text.substr(i, end - i));
        if (!value) return {};
        out.push_back(*value);
        i = end;
    }
    return out;
}
} // namespace

bool VectorText::Read(std::string_view text, float* out, int count) {
    auto numbers = Numbers(text);
    if (static_cast<int>(numbers.size()) != count) return false;
    for (int i = 0; i < count; ++i) out[i] = numbers[i];
    return true;
}

std::string VectorText::Write(const float* values, int count) {
    std::string out;
    for (int i = 0; i < count; ++i) {
        if (i) out += ' ';
        out += InvariantNumber::Format(values[i]);
    }
    return out;
}

bool FieldCodec<Quaternion>::Read(std::string_view text, Quaternion& out) {
    auto numbers = Numbers(text);
    if (numbers.size() == 3) {
        out = EulerRotation(Vector3(numbers[0], numbers[1], numbers[2]));
        return true;
    }
    if (numbers.size() == 4) {
        // Text keeps w last, but the constructor call passes it first: "0 0 0 1" becomes (1, 0, 0,
        // 0).
        out = Quaternion(numbers[3], numbers[0], numbers[1], numbers[2]);
        return true;
    }
    return false;
}

std::string FieldCodec<Quaternion>::Write(const Quaternion& q) {
    const float values[] = {q.x, q.y, q.z, q.w};
    return VectorText::Write(values, 4);
}

} // namespace Engine
