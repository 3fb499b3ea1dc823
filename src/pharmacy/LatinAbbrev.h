#pragma once

#include <map>
#include <string>
#include <string_view>

namespace Calyra {

// One entry of the directions label's abbreviation table: a code ("bd"), its expansion in the current
// language ("TWICE a day") and whether the phrase is plural.
class LatinAbbrev {
public:
    std::string sh_word;
    std::string lo_word;
    bool plural = false;

    // Every code of the table; keys compare exactly.
    inline static std::map<std::string, LatinAbbrev> abbreviations;

    LatinAbbrev& SetParameters(std::string sh, std::string lo, bool plu);

    // Rebuilds the table in the current language. A phrase without a translation stands as written,
    // whole ("1/2" stays "1/2").
    static void LoadAbbreviations();
    // The expansion of one code (upper-case key first, then lower-case), or the word itself.
    static std::string ReplaceAbbreviation(const std::string& word);

    // The term of a phrase: "Instructions/Abbreviations/" + phrase.
    static std::string Term(std::string_view phrase);
    // The table as shipped: code, English phrase, plural flag.
    struct Entry {
        const char* code;
        const char* phrase;
        bool plural;
    };
    static const Entry* begin();
    static const Entry* end();
};

} // namespace Calyra
