/*
 * Cuts a language code at its first hyphen or underscore, or keeps it whole without one, and
 * lowers its case.
 */
#include "engine/speech/Translator.h"

#include <algorithm>
#include <cctype>

namespace Engine {

std::string Translator::LanguageOf(std::string_view code) {
    std::string language(code.substr(0, code.find_first_of("-_")));
    std::transform(language.begin(), language.end(), language.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return language;
}

} // namespace Engine
