/*
 * Converts between UTF-8 bytes, code points and UTF-16 units. Reading goes through Decode, which
 * consumes at least one byte per call, so the loops over a text always end. Next turns its
 * failures into the replacement character, and the counting, slicing and converting methods build
 * on Next, so they agree on where characters start even in ill-formed text. Writing UTF-8 goes
 * through Append.
 */
#include "engine/text/Utf8.h"

#include <optional>

namespace Engine {

namespace {
bool IsContinuation(unsigned char byte) {
    return (byte & 0xC0) == 0x80;
}

std::size_t Utf16Units(char32_t codePoint) {
    return codePoint >= 0x10000 ? 2 : 1;
}

// The bounds the second byte must keep so that overlong forms, surrogates and values past
// U+10FFFF are rejected.
struct Lead {
    std::size_t length;
    unsigned char secondMin;
    unsigned char secondMax;
    // Payload bits of the first byte, already stripped of the length marker; Decode shifts the
    // later bytes in below them.
    char32_t bits;
};

// False for bytes that cannot start a multi-byte character: continuation bytes, 0xC0 and 0xC1
// (only overlong forms) and anything above 0xF4. The 0xED case has to be tested before the 0xE1 to
// 0xEF range that contains it, or surrogates would pass.
bool ReadLead(unsigned char byte, Lead& lead) {
    if (byte >= 0xC2 && byte <= 0xDF)
        lead = {2, 0x80, 0xBF, byte & 0x1Fu};
    else if (byte == 0xE0)
        lead = {3, 0xA0, 0xBF, 0};
    else if (byte == 0xED)
        lead = {3, 0x80, 0x9F, 0x0D};
    else if (byte >= 0xE1 && byte <= 0xEF)
        lead = {3, 0x80, 0xBF, byte & 0x0Fu};
    else if (byte == 0xF0)
        lead = {4, 0x90, 0xBF, 0};
    else if (byte >= 0xF1 && byte <= 0xF3)
        lead = {4, 0x80, 0xBF, byte & 0x07u};
    else if (byte == 0xF4)
        lead = {4, 0x80, 0x8F, 0x04};
    else
        return false;
    return true;
}

// Reads one character, or one maximal ill-formed sequence (empty optional), moving `offset` past it.
std::optional<char32_t> Decode(std::string_view text, std::size_t& offset) {
    const auto first = static_cast<unsigned char>(text[offset++]);
    if (first < 0x80) return first;
    Lead lead{};
    if (!ReadLead(first, lead)) return std::nullopt;
    char32_t codePoint = lead.bits;
    for (std::size_t i = 1; i < lead.length; ++i) {
        if (offset >= text.size()) return std::nullopt;
        const auto byte = static_cast<unsigned char>(text[offset]);
        const bool inRange = i == 1 ? byte >= lead.secondMin && byte <= lead.secondMax : IsContinuation(byte);
        // The offending byte is not consumed, so it is read again as a possible start: E2 82 41
        // gives one failure for the first two bytes, then the letter A.
        if (!inRange) return std::nullopt;
        // Each continuation byte adds six bits: E2 82 AC starts with 2, becomes 0x82, then 0x20AC.
        codePoint = (codePoint << 6) | (byte & 0x3Fu);
        ++offset;
    }
    return codePoint;
}
} // namespace

char32_t Utf8::Next(std::string_view text, std::size_t& offset) {
    return Decode(text, offset).value_or(ReplacementCharacter);
}

void Utf8::Append(std::string& out, char32_t codePoint) {
    // This check comes first because the branches below would encode a surrogate as three
    // ill-formed bytes.
    if ((codePoint >= 0xD800 && codePoint <= 0xDFFF) || codePoint > 0x10FFFF)
        codePoint = ReplacementCharacter;
    if (codePoint < 0x80) {
        out.push_back(static_cast<char>(codePoint));
    } else if (codePoint < 0x800) {
        out.push_back(static_cast<char>(0xC0 | (codePoint >> 6)));
        out.push_back(static_cast<char>(0x80 | (codePoint & 0x3F)));
    } else if (codePoint < 0x10000) {
        out.push_back(static_cast<char>(0xE0 | (codePoint >> 12)));
        out.push_back(static_cast<char>(0x80 | ((codePoint >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (codePoint & 0x3F)));
    } else {
        out.push_back(static_cast<char>(0xF0 | (codePoint >> 18)));
        out.push_back(static_cast<char>(0x80 | ((codePoint >> 12) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | ((codePoint >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (codePoint & 0x3F)));
    }
}

bool Utf8::IsValid(std::string_view text) {
    // Uses Decode rather than Next, since after Next a genuine U+FFFD in the text could not be
    // told from a failure.
    for (std::size_t offset = 0; offset < text.size();)
        if (!Decode(text, offset)) return false;
    return true;
}

std::string Utf8::ReplaceInvalid(std::string_view text) {
    std::string out;
    // Only a starting size: a single bad byte grows to the three bytes of U+FFFD.
    out.reserve(text.size());
    for (std::size_t offset = 0; offset < text.size();)
        Append(out, Next(text, offset));
    return out;
}

std::size_t Utf8::CodePointCount(std::string_view text) {
    std::size_t count = 0;
    for (std::size_t offset = 0; offset < text.size(); ++count)
        Next(text, offset);
    return count;
}

std::size_t Utf8::Utf16Length(std::string_view text) {
    std::size_t units = 0;
    for (std::size_t offset = 0; offset < text.size();)
        units += Utf16Units(Next(text, offset));
    return units;
}

std::size_t Utf8::ByteOffsetOfUtf16Index(std::string_view text, std::size_t index) {
    std::size_t units = 0;
    for (std::size_t offset = 0; offset < text.size();) {
        const std::size_t start = offset;
        units += Utf16Units(Next(text, offset));
        // In a text of one letter, one surrogate pair and another letter, index 2 lies inside the
        // pair: the total goes from 1 to 3, passing 2, so the pair's start, byte 1, is returned.
        if (units > index) return start;
    }
    return text.size();
}

std::string Utf8::Utf16Substring(std::string_view text, std::size_t start, std::size_t length) {
    // Written as a subtraction because start + length would wrap around when length is ToEnd. An
    // end of ToEnd is never exceeded, so it resolves to the text's size.
    const std::size_t end = length > ToEnd - start ? ToEnd : start + length;
    const std::size_t first = ByteOffsetOfUtf16Index(text, start);
    // An end inside a surrogate pair moves back too, which leaves that character out; a start
    // inside one takes the whole character in.
    const std::size_t last = ByteOffsetOfUtf16Index(text, end);
    return std::string(text.substr(first, last - first));
}

std::string Utf8::CutToUtf16Length(std::string_view text, std::size_t length) {
    return Utf16Substring(text, 0, length);
}

std::u16string Utf8::ToUtf16(std::string_view text) {
    std::u16string out;
    // Enough for any input, as no character takes more UTF-16 units than it had bytes.
    out.reserve(text.size());
    for (std::size_t offset = 0; offset < text.size();) {
        const char32_t codePoint = Next(text, offset);
        if (codePoint < 0x10000) {
            out.push_back(static_cast<char16_t>(codePoint));
        } else {
            // U+1F600 leaves 0xF600: the upper ten bits, 0x3D, give D83D and the lower ten, 0x200,
            // give DE00.
            const char32_t above = codePoint - 0x10000;
            out.push_back(static_cast<char16_t>(0xD800 + (above >> 10)));
            out.push_back(static_cast<char16_t>(0xDC00 + (above & 0x3FF)));
        }
    }
    return out;
}

std::string Utf8::FromUtf16(std::u16string_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char32_t unit = text[i];
        const bool high = unit >= 0xD800 && unit <= 0xDBFF;
        if (high && i + 1 < text.size() && text[i + 1] >= 0xDC00 && text[i + 1] <= 0xDFFF) {
            // The increment consumes the low half, so the loop does not meet it again as a lone
            // surrogate.
            Append(out, 0x10000 + ((unit - 0xD800) << 10) + (text[++i] - 0xDC00u));
        } else {
            // A lone surrogate also lands here, and Append replaces it.
            Append(out, unit);
        }
    }
    return out;
}

} // namespace Engine
