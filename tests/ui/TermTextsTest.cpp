/*
 * Checks that the terms used by code and scene data exist in the shipped tables with a genuine
 * English text. One scan collects the terms from source files and another from data files, and
 * both results go through the same comparison. The last two tests check the tools themselves: the
 * code scan on a small sample file, and the placeholder rule on chosen pairs.
 */
#include "support/ShippedTerms.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

const std::filesystem::path Source(VELMORA_SOURCE_DIR);

// Every term that code or scene data names is in the shipped tables with a real English text.
void ExpectRealEnglishTexts(const Testing::NamedTerms& named,
                            const std::map<std::string, std::string>& english) {
    // Failures are added without stopping, so one run lists every missing or placeholder term
    // along with where it is named.
    for (const auto& [term, where] : named) {
        const auto found = english.find(term);
        if (found == english.end())
            ADD_FAILURE() << "the term \"" << term << "\" named in " << where
                          << " has no row in data/localisation";
        else if (Testing::IsPlaceholder(term, found->second))
            ADD_FAILURE() << "the term \"" << term << "\" named in " << where
                          << " has no real English text: \"" << found->second << "\"";
    }
}

TEST(TermTextsTest, EveryTermNamedInCodeHasARealEnglishText) {
    const Testing::NamedTerms named = Testing::TermsNamedInCode(Source / "src");
    // The scan sees each form of lookup: a group term, a plain term handed to a lookup, a box heading
    // and a progress task.
    for (const char* term : {"Score Card/Grades/F minus minus", "ConfirmBox/Are You Sure Title",
                             "Unknown simulation", "Error", "LoadTasks/Load Scenario"})
        EXPECT_TRUE(named.contains(term)) << "the scan missed " << term;
    ExpectRealEnglishTexts(named, Testing::ShippedEnglishTexts());
}

TEST(TermTextsTest, EveryTermNamedInSceneDataHasARealEnglishText) {
    const Testing::NamedTerms named = Testing::TermsNamedInData(Source / "data");
    // A scan that found nothing would leave the comparison with nothing to fail, so a term known
    // to be in the data is required first.
    EXPECT_TRUE(named.contains("Menus/Common/Back Button")) << "the scan missed the labels' terms";
    ExpectRealEnglishTexts(named, Testing::ShippedEnglishTexts());
}

TEST(TermTextsTest, EveryShippedTermHasARealEnglishText) {
    const auto english = Testing::ShippedEnglishTexts();
    // The loop below would pass on an empty table.
    ASSERT_FALSE(english.empty());
    for (const auto& [term, text] : english)
        EXPECT_FALSE(Testing::IsPlaceholder(term, text)) << term << " -> \"" << text << "\"";
}

TEST(TermTextsTest, TheCodeScanTakesWholeTermsAndLeavesPrefixesCommentsAndMessages) {
    // The process id keeps test runs at the same time from sharing a folder.
    const auto folder =
        std::filesystem::temp_directory_path() / ("velmora-term-scan-" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder / "src");
    // The stream is a temporary that closes at the end of this statement, so the sample is fully
    // written before the scan reads it.
    std::ofstream(folder / "src" / "Sample.cpp") << R"(
        // SafeLocalize::Localize("Menus/Commented out")
        auto a = SafeLocalize::Localize("ErrorMessage/Joined "
                                        "across lines");
        auto b = SafeLocalize::Localize("Menus/Title/" + variant) + "ErrorMessage/Built " + key;
        Menu::DisplayErrorMessage("Plain message, not a term", "Heading");
        Menu::OpenConfirmBox("Title", "Message", "Yes", std::string("No"), [] { f(1, 2); }, nullptr);
        ProgressBarHUD::AddTask("Load things", true);
        GetParameterizedTranslation("Menus/Body", {{"EMAIL", "ErrorMessage/"}});
        char quote = '"'; auto c = Localize(x ? "Menus/Yes" : "Menus/No");
    )";
    const Testing::NamedTerms named = Testing::TermsNamedInCode(folder / "src");
    // The folder can go already, as the scan's result is held in memory.
    std::filesystem::remove_all(folder);
    std::vector<std::string> terms;
    for (const auto& [term, where] : named)
        terms.push_back(term);
    // The list is sorted, not in order of appearance. Adjacent literals are joined into one term,
    // and both branches of the conditional count. Literals extended with a variable, such as
    // "Menus/Title/", are left out, as are the comment, the plain error message and the parameter
    // value "ErrorMessage/". The task "Load things" gains its LoadTasks group.
    EXPECT_EQ(terms, (std::vector<std::string>{"ErrorMessage/Joined across lines", "Heading",
                                               "LoadTasks/Load things", "Menus/Body", "Menus/No", "Menus/Yes",
                                               "Message", "Title", "Yes"}));
}

TEST(TermTextsTest, PlaceholdersAreTheKeysWordsCopiedOrNothing) {
    struct Case {
        const char* term;
        const char* english;
        bool placeholder;
    };
    // A copy of the key's last part is a placeholder when it holds several words, even run
    // together as in "UpdatingEmail". A single word such as "Edit" may be the real text, while an
    // empty text never is.
    for (const Case& c :
         {Case{"ConfirmBox/Are You Sure Title", "Are You Sure Title", true},
          Case{"ConfirmBox/Are You Sure Title", "Are you sure?", false},
          Case{"Menus/EmailConfirmation/UpdatingEmail", "UpdatingEmail", true},
          Case{"Menus/Edit", "Edit", false}, Case{"Error", "Error", false}, Case{"Menus/Edit", "", true}})
        EXPECT_EQ(Testing::IsPlaceholder(c.term, c.english), c.placeholder) << c.term << " -> " << c.english;
}

} // namespace
