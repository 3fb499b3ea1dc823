#pragma once

#include <filesystem>
#include <string_view>

namespace Testing {

// Writes a language list and one term table into `root`/localisation and makes `root` the content
// folder, so that the localisation service reads them on its next first use. The other shipped
// content is linked in beside them.
void UseLocalisationContent(const std::filesystem::path& root, std::string_view languagesCsv,
                            std::string_view termsCsv);

// English, Arabic (ar), Hebrew (he) and Persian (fa), each with "Menus/Greeting" and
// "Language/<name>"; Arabic also has "Menus/Long" (a sentence of several words).
void UseFourLanguageContent(const std::filesystem::path& root);

} // namespace Testing
