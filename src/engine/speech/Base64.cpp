/*
 * Converts between raw bytes and text in groups: three bytes are 24 bits, written as four
 * characters of 6 bits each. Both directions share one alphabet, where a character's position is
 * its value.
 */
#include "engine/speech/Base64.h"

#include <array>
#include <cstdint>

namespace Engine {

namespace {

constexpr std::string_view alphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

int ValueOf(char c) {
    const auto at = alphabet.find(c);
    return at == std::string_view::npos ? -1 : static_cast<int>(at);
}

} // namespace

std::string Base64::Encode(std::string_view bytes) {
    std::string out;
    // Rounds up to whole groups: 4 bytes need 6 / 3 * 4 = 8 characters.
    out.reserve((bytes.size() + 2) / 3 * 4);
    for (std::size_t i = 0; i < bytes.size(); i += 3) {
        const std::size_t left = bytes.size() - i;
        // The bytes "Ma" give 0x4D6100, whose 6-bit parts 19, 22 and 4 become "TWE", with "=" for
        // the missing third byte.
        std::uint32_t group = static_cast<std::uint8_t>(bytes[i]) << 16;
        if (left > 1) group |= static_cast<std::uint8_t>(bytes[i + 1]) << 8;
        if (left > 2) group |= static_cast<std::uint8_t>(bytes[i + 2]);
        out += alphabet[(group >> 18) & 63];
        out += alphabet[(group >> 12) & 63];
        out += left > 1 ? alphabet[(group >> 6) & 63] : '=';
        out += left > 2 ? alphabet[group & 63] : '=';
    }
    return out;
}

std::optional<std::string> Base64::Decode(std::string_view text) {
    std::string out;
    std::array<int, 4> group{};
    int filled = 0;
    int padding = 0;
    for (char c : text) {
        if (c == '\n' || c == '\r' || c == ' ' || c == '\t') continue;
        if (c == '=') {
            // One byte already needs two characters, so padding can only stand third or fourth.
            if (filled < 2) return std::nullopt;
            ++padding;
            group[static_cast<std::size_t>(filled++)] = 0;
        } else {
            const int value = ValueOf(c);
            if (value < 0 || padding > 0) return std::nullopt; // nothing may follow the padding
            group[static_cast<std::size_t>(filled++)] = value;
        }
        if (filled < 4) continue;
        const std::uint32_t bits = static_cast<std::uint32_t>(group[0] << 18 | group[1] << 12 | group[2] << 6 | group[3]);
        // "TWE=" gives 0x4D6100 again: 0x4D and 0x61 are kept, and the one padding mark drops the
        // third byte.
        out += static_cast<char>(bits >> 16);
        if (padding < 2) out += static_cast<char>((bits >> 8) & 0xFF);
        if (padding < 1) out += static_cast<char>(bits & 0xFF);
        filled = 0;
        if (padding > 0) padding = 3; // the last group: any further character is refused
    }
    // A group left incomplete, as in "TWE", is refused; empty text decodes to an empty string.
    if (filled != 0) return std::nullopt;
    return out;
}

} // namespace Engine
