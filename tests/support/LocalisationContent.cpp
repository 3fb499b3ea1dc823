/*
 * Assembles a content folder from the shipped one, with the localisation tables replaced by those
 * a test supplies. Links stand in for the other folders, and the content root is switched only
 * after both tables are written.
 */
#include "support/LocalisationContent.h"

#include "engine/io/DataFolder.h"

#include <fstream>

namespace Testing {

namespace {
// Binary mode keeps the line ends exactly as the caller gave them.
void Write(const std::filesystem::path& path, std::string_view text) {
    std::ofstream out(path, std::ios::binary);
    out << text;
}
} // namespace

void UseLocalisationContent(const std::filesystem::path& root, std::string_view languagesCsv,
                            std::string_view termsCsv) {
    std::filesystem::create_directories(root / "localisation");
    // The rest of the shipped content (fonts above all) stays where labels look for it.
    const std::filesystem::path shipped = std::filesystem::path(VELMORA_SOURCE_DIR) / "data";
    // The localisation folder is left out so that the tables are written into the test's own
    // folder and not through a link into the source tree. Entries already present are skipped,
    // which lets a test call this again with the same root.
    for (const auto& entry : std::filesystem::directory_iterator(shipped))
        if (entry.path().filename() != "localisation" &&
            !std::filesystem::exists(root / entry.path().filename()))
            std::filesystem::create_directory_symlink(entry.path(), root / entry.path().filename());
    Write(root / "localisation" / "Languages.csv", languagesCsv);
    Write(root / "localisation" / "Terms.csv", termsCsv);
    Engine::DataFolder::SetContentRoot(root);
}

// Menus/Long has empty cells for English, Hebrew and Persian, and its Arabic text is one word six
// times over, which gives a label several places to wrap.
void UseFourLanguageContent(const std::filesystem::path& root) {
    UseLocalisationContent(root,
                           "Name,Code,Enabled\r\n"
                           "English,en,True\r\n"
                           "Arabic,ar,True\r\n"
                           "Hebrew,he,True\r\n"
                           "Persian,fa,True\r\n",
                           "Key,English,Arabic,Hebrew,Persian\r\n"
                           "Menus/Greeting,Hello,\u0645\u0631\u062D\u0628\u0627,\u05E9\u05DC\u05D5\u05DD,"
                           "\u0633\u0644\u0627\u0645\r\n"
                           "Language/English,English,English,English,English\r\n"
                           "Language/Arabic,Arabic,Arabic,Arabic,Arabic\r\n"
                           "Language/Hebrew,Hebrew,Hebrew,Hebrew,Hebrew\r\n"
                           "Language/Persian,Persian,Persian,Persian,Persian\r\n"
                           "Menus/Long,,\u0645\u0631\u062D\u0628\u0627 \u0645\u0631\u062D\u0628\u0627 "
                           "\u0645\u0631\u062D\u0628\u0627 \u0645\u0631\u062D\u0628\u0627 "
                           "\u0645\u0631\u062D\u0628\u0627 \u0645\u0631\u062D\u0628\u0627,,\r\n");
}

} // namespace Testing
