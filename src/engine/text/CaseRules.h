#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace Engine {

// Letter case independent of the machine's culture: ASCII, Latin-1, Latin Extended-A, the common
// Latin Extended-B and Vietnamese letters, Greek and Cyrillic map one to one. "I" and "i" always
// pair; the Turkish dotted and dotless i stay as they are. Bytes that are not UTF-8 pass unchanged.
class CaseRules {
public:
    static char32_t ToLower(char32_t codePoint);
    static char32_t ToUpper(char32_t codePoint);
    static std::string ToLowerInvariant(std::string_view text);
    static std::string ToUpperInvariant(std::string_view text);

    // Compares the upper-case forms character by character, as ordinal ignore-case comparison
    // does, so the final sigma matches sigma.
    static bool EqualsIgnoreCase(std::string_view a, std::string_view b);
    static bool ContainsIgnoreCase(std::string_view text, std::string_view part);
    // Byte offset of the first match, std::string::npos when there is none; an empty part is at 0.
    static std::size_t IndexOfIgnoreCase(std::string_view text, std::string_view part);

    static bool StartsWith(std::string_view text, std::string_view prefix) {
        return text.starts_with(prefix);
    }
    static bool EndsWith(std::string_view text, std::string_view suffix) { return text.ends_with(suffix); }
};

} // namespace Engine
