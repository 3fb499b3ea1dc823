/*
 * Maps letter case one code point at a time from two fixed tables, one of ranges and one of single
 * pairs. ToLower and ToUpper answer ASCII directly and search the tables for the rest, giving back
 * a character they do not find. The string conversions run them over decoded UTF-8, while the
 * comparisons fold both sides with ToUpper and share one matcher. Nothing here keeps state.
 */
#include "engine/text/CaseRules.h"

#include "engine/text/Utf8.h"

#include <array>

namespace Engine {

namespace {
// Either a run of capitals whose small letters sit `offset` code points later, or (offset 0) a run
// alternating capital, small, capital, ... starting with a capital at `first`.
struct CaseRange {
    char32_t first;
    char32_t last;
    char32_t offset;
};

// The ranges stop short of characters that break the pattern: U+0130 and U+0131 lie between two of
// them, and U+03A2 is left out because 0x20 later stands the final sigma.
constexpr std::array<CaseRange, 24> caseRanges{{
    {0x00C0, 0x00D6, 0x20}, {0x00D8, 0x00DE, 0x20}, {0x0100, 0x012F, 0},    {0x0132, 0x0137, 0},
    {0x0139, 0x0148, 0},    {0x014A, 0x0177, 0},    {0x0179, 0x017E, 0},    {0x01CD, 0x01DC, 0},
    {0x01DE, 0x01EF, 0},    {0x01F8, 0x021F, 0},    {0x0222, 0x0233, 0},    {0x0388, 0x038A, 0x25},
    {0x0391, 0x03A1, 0x20}, {0x03A3, 0x03AB, 0x20}, {0x0400, 0x040F, 0x50}, {0x0410, 0x042F, 0x20},
    {0x0460, 0x0481, 0},    {0x048A, 0x04BF, 0},    {0x04C1, 0x04CE, 0},    {0x04D0, 0x052F, 0},
    {0x1E00, 0x1E95, 0},    {0x1EA0, 0x1EFF, 0},    {0x0386, 0x0386, 0x26}, {0x038C, 0x038C, 0x40},
}};

struct CasePair {
    char32_t upper;
    char32_t lower;
};

constexpr std::array<CasePair, 4> casePairs{
    {{0x0178, 0x00FF}, {0x038E, 0x03CD}, {0x038F, 0x03CE}, {0x04C0, 0x04CF}}};

constexpr char32_t finalSigma = 0x03C2;
constexpr char32_t capitalSigma = 0x03A3;

template <typename Map> std::string MapText(std::string_view text, Map map) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t offset = 0; offset < text.size();) {
        const std::size_t start = offset;
        const char32_t codePoint = Utf8::Next(text, offset);
        const char32_t mapped = map(codePoint);
        // Unchanged characters are copied as their source bytes, so an ill-formed byte read as
        // U+FFFD comes out as it went in.
        if (mapped == codePoint)
            out.append(text.substr(start, offset - start));
        else
            Utf8::Append(out, mapped);
    }
    return out;
}

// Length in bytes of `part` matched at `start` of `text` ignoring case, or npos.
std::size_t MatchIgnoreCase(std::string_view text, std::size_t start, std::string_view part) {
    std::size_t at = start;
    for (std::size_t offset = 0; offset < part.size();) {
        if (at >= text.size()) return std::string::npos;
        const std::size_t textStart = at;
        const std::size_t partStart = offset;
        const char32_t fromText = Utf8::Next(text, at);
        const char32_t fromPart = Utf8::Next(part, offset);
        if (CaseRules::ToUpper(fromText) != CaseRules::ToUpper(fromPart)) return std::string::npos;
        // Different ill-formed bytes both read as U+FFFD; only the same bytes match.
        if (fromText == Utf8::ReplacementCharacter &&
            text.substr(textStart, at - textStart) != part.substr(partStart, offset - partStart))
            return std::string::npos;
    }
    return at - start;
}
} // namespace

char32_t CaseRules::ToLower(char32_t c) {
    if (c < 0x80) return c >= 'A' && c <= 'Z' ? c + 0x20 : c;
    for (const auto& range : caseRanges) {
        if (c < range.first || c > range.last) continue;
        if (range.offset != 0) return c + range.offset;
        // In an alternating run the even distances are capitals: U+0100 is at 0 and becomes
        // U+0101, which is at 1 and stays.
        return (c - range.first) % 2 == 0 ? c + 1 : c;
    }
    for (const auto& pair : casePairs)
        if (c == pair.upper) return pair.lower;
    return c;
}

char32_t CaseRules::ToUpper(char32_t c) {
    if (c < 0x80) return c >= 'a' && c <= 'z' ? c - 0x20 : c;
    // The tables pair U+03A3 with U+03C3 only, so the final form is handled ahead of them. ToLower
    // turns the result into U+03C3, not back into the final form.
    if (c == finalSigma) return capitalSigma;
    for (const auto& range : caseRanges) {
        if (range.offset != 0) {
            // Small letters are looked for in the shifted range: U+0451 less 0x50 gives U+0401.
            if (c >= range.first + range.offset && c <= range.last + range.offset) return c - range.offset;
        } else if (c > range.first && c <= range.last) {
            return (c - range.first) % 2 == 1 ? c - 1 : c;
        }
    }
    for (const auto& pair : casePairs)
        if (c == pair.lower) return pair.upper;
    return c;
}

std::string CaseRules::ToLowerInvariant(std::string_view text) {
    return MapText(text, ToLower);
}

std::string CaseRules::ToUpperInvariant(std::string_view text) {
    return MapText(text, ToUpper);
}

bool CaseRules::EqualsIgnoreCase(std::string_view a, std::string_view b) {
    // The match may cover only the front of `a`, so its length has to equal the whole of it; npos
    // equals no size.
    return MatchIgnoreCase(a, 0, b) == a.size();
}

bool CaseRules::ContainsIgnoreCase(std::string_view text, std::string_view part) {
    return IndexOfIgnoreCase(text, part) != std::string::npos;
}

std::size_t CaseRules::IndexOfIgnoreCase(std::string_view text, std::string_view part) {
    if (part.empty()) return 0;
    for (std::size_t start = 0; start < text.size();) {
        if (MatchIgnoreCase(text, start, part) != std::string::npos) return start;
        // Steps over a whole character, so a match cannot start inside a multi-byte one.
        Utf8::Next(text, start);
    }
    return std::string::npos;
}

} // namespace Engine
