#include "engine/text/RightToLeftText.h"

#include "engine/core/Log.h"
#include "engine/text/Utf8.h"

#include <fribidi.h>

#include <vector>

namespace Engine {

namespace {
using Chars = std::vector<FriBidiChar>;

constexpr FriBidiFlags shapingFlags = FRIBIDI_FLAGS_DEFAULT | FRIBIDI_FLAGS_ARABIC;

Chars Decode(std::string_view text) {
    Chars chars;
    std::size_t offset = 0;
    while (offset < text.size())
        chars.push_back(Utf8::Next(text, offset));
    return chars;
}

// Directional controls have done their work once the line is in visual order, and ligature shaping
// leaves a fill character where the second letter was; none of them should reach the renderer.
bool IsInvisibleControl(FriBidiChar c) {
    return c == FRIBIDI_CHAR_FILL || c == FRIBIDI_CHAR_LRM || c == FRIBIDI_CHAR_RLM || c == 0x061C ||
           (c >= FRIBIDI_CHAR_LRE && c <= FRIBIDI_CHAR_RLO) || (c >= FRIBIDI_CHAR_LRI && c <= 0x2069);
}

void Encode(const Chars& chars, std::string& out) {
    for (FriBidiChar c : chars)
        if (!IsInvisibleControl(c)) Utf8::Append(out, static_cast<char32_t>(c));
}

std::vector<FriBidiCharType> BidiTypes(const Chars& chars) {
    std::vector<FriBidiCharType> types(chars.size());
    fribidi_get_bidi_types(chars.data(), static_cast<FriBidiStrIndex>(chars.size()), types.data());
    return types;
}

bool IsCombiningMark(FriBidiChar c) {
    return fribidi_get_bidi_type(c) == FRIBIDI_TYPE_NSM;
}

// Lines of at most `maxChars` characters. A break falls on the last space that fits (the space is
// dropped); a word longer than a line is cut, never between a letter and its combining marks.
std::vector<Chars> Wrap(const Chars& paragraph, int maxChars) {
    if (maxChars <= 0) return {paragraph};
    const auto limit = static_cast<std::size_t>(maxChars);
    std::vector<Chars> lines;
    std::size_t start = 0;
    while (paragraph.size() - start > limit) {
        std::size_t cut = 0;
        for (std::size_t i = start + limit; i > start; --i)
            if (paragraph[i] == U' ') {
                cut = i;
                break;
            }
        std::size_t next = cut + 1;
        if (cut == 0) {
            cut = start + limit;
            while (cut > start + 1 && IsCombiningMark(paragraph[cut]))
                --cut;
            next = cut;
        }
        lines.emplace_back(paragraph.begin() + static_cast<std::ptrdiff_t>(start),
                           paragraph.begin() + static_cast<std::ptrdiff_t>(cut));
        start = next;
    }
    lines.emplace_back(paragraph.begin() + static_cast<std::ptrdiff_t>(start), paragraph.end());
    return lines;
}

// Shapes and reorders one line in place; false when the library fails (the line stays logical).
bool ToVisual(Chars& line, FriBidiParType direction, bool ignoreNumbers) {
    if (line.empty()) return true;
    const auto length = static_cast<FriBidiStrIndex>(line.size());
    std::vector<FriBidiCharType> types = BidiTypes(line);
    if (!ignoreNumbers && direction == FRIBIDI_PAR_RTL)
        for (auto& type : types)
            if (type == FRIBIDI_TYPE_EN || type == FRIBIDI_TYPE_AN) type = FRIBIDI_TYPE_RTL;

    std::vector<FriBidiBracketType> brackets(line.size());
    fribidi_get_bracket_types(line.data(), length, types.data(), brackets.data());
    std::vector<FriBidiLevel> levels(line.size());
    if (fribidi_get_par_embedding_levels_ex(types.data(), brackets.data(), length, &direction,
                                            levels.data()) == 0)
        return false;

    std::vector<FriBidiArabicProp> joining(line.size());
    fribidi_get_joining_types(line.data(), length, joining.data());
    fribidi_join_arabic(types.data(), length, levels.data(), joining.data());
    fribidi_shape(shapingFlags, levels.data(), length, joining.data(), line.data());
    return fribidi_reorder_line(shapingFlags, types.data(), length, 0, direction, levels.data(), line.data(),
                                nullptr) != 0;
}

bool IsPresentationForm(FriBidiChar c) {
    return (c >= 0xFB50 && c <= 0xFDFF) || (c >= 0xFE70 && c <= 0xFEFC);
}

// Joined presentation forms and no letter left in its base form: the output of an earlier reshaping,
// which a second pass would put back out of order.
bool IsAlreadyReshaped(const Chars& paragraph) {
    bool shaped = false;
    for (FriBidiChar c : paragraph) {
        if (IsPresentationForm(c))
            shaped = true;
        else if (const FriBidiJoiningType type = fribidi_get_joining_type(c);
                 FRIBIDI_IS_JOINING_TYPE_R(type) || FRIBIDI_IS_JOINING_TYPE_D(type))
            return false;
    }
    return shaped;
}

std::vector<Chars> Paragraphs(const Chars& chars) {
    std::vector<Chars> paragraphs(1);
    for (std::size_t i = 0; i < chars.size(); ++i) {
        if (chars[i] == U'\r' && i + 1 < chars.size() && chars[i + 1] == U'\n') continue;
        if (chars[i] == U'\n')
            paragraphs.emplace_back();
        else
            paragraphs.back().push_back(chars[i]);
    }
    return paragraphs;
}
} // namespace

std::string RightToLeftText::Reshape(std::string_view text, int maxCharsPerLine, bool ignoreNumbers) {
    std::string out;
    bool firstLine = true;
    auto emit = [&](const Chars& line) {
        if (!firstLine) out += '\n';
        firstLine = false;
        Encode(line, out);
    };
    for (const Chars& paragraph : Paragraphs(Decode(text))) {
        if (IsAlreadyReshaped(paragraph)) {
            emit(paragraph);
            continue;
        }
        const std::vector<FriBidiCharType> types = BidiTypes(paragraph);
        FriBidiParType direction =
            fribidi_get_par_direction(types.data(), static_cast<FriBidiStrIndex>(types.size()));
        if (direction != FRIBIDI_PAR_RTL) direction = FRIBIDI_PAR_LTR;
        for (Chars& line : Wrap(paragraph, maxCharsPerLine)) {
            if (!ToVisual(line, direction, ignoreNumbers))
                Log::Error(
                    "RightToLeftText::Reshape::The bidirectional algorithm failed; line left as written");
            emit(line);
        }
    }
    return out;
}

} // namespace Engine
