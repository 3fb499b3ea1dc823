/*
 * Checks the lookup of display texts: a term with a translation gives that text, and an unknown or
 * empty one gives the part after the term's last slash. Each test first installs its own
 * localization content, since the result depends on the installed terms and the current language.
 */
#include "core/SafeLocalize.h"

#include "engine/text/Localization.h"
#include "support/EngineTest.h"
#include "support/LocalisationContent.h"

using Engine::LogLevel;
using Velmora::SafeLocalize;

namespace {
class SafeLocalizeTest : public Testing::EngineTest {};
} // namespace

TEST_F(SafeLocalizeTest, FallsBackToTheLastSegmentAndWarns) {
    struct Case {
        const char* term;
        const char* shown;
    } cases[] = {
        {"ErrorMessage/Tried to use npcID that already exists", "Tried to use npcID that already exists"},
        {"NoGroup", "NoGroup"},
        {"Menus/Login/", ""},
        {"Menus/Never/Translated", "Translated"},
    };
    // Menus/Login/ ends in its slash, so nothing is left to show, while NoGroup has no slash and
    // is shown whole. The warning names the full term in each case.
    for (const auto& c : cases) {
        // The term sheet has only its header, so each lookup misses.
        Testing::UseLocalisationContent(dataDir / "content", "Name,Code\nEnglish,en\n", "Key,English\n");
        EXPECT_EQ(SafeLocalize::Localize(c.term), c.shown);
        EXPECT_TRUE(logs.Contains(std::string("SafeLocalize::Localize::No localization entry for ") + c.term,
                                  LogLevel::Warning));
    }
}

TEST_F(SafeLocalizeTest, ReturnsTheTranslationReshapedWithoutParameters) {
    Testing::UseFourLanguageContent(dataDir / "content");
    Engine::Localization::SetCurrentLanguage("Arabic");
    EXPECT_EQ(SafeLocalize::Localize("Menus/Greeting"),
              Engine::Localization::ApplyRTLfix("\u0645\u0631\u062D\u0628\u0627"));
    EXPECT_EQ(logs.Count("SafeLocalize::Localize::No localization entry for Menus/Greeting"), 0);

    // An empty cell is no answer: the English wording of the term shows.
    Engine::Localization::SetCurrentLanguage("English");
    EXPECT_EQ(SafeLocalize::Localize("Menus/Long"), "Long");
}

TEST_F(SafeLocalizeTest, LeavesParameterPlaceholdersAlone) {
    Testing::UseLocalisationContent(dataDir / "content", "Name,Code\nEnglish,en\n",
                                    "Key,English\nMenus/Mail,Sent to {[EMAIL]}\n");
    struct Provider : Engine::ILocalizationParamsManager {
        // Would answer x for any parameter name, so the untouched placeholder shows that Localize
        // doesn't fill parameters in.
        std::optional<std::string> GetParameterValue(const std::string&) override { return "x"; }
    };
    Engine::Localization::AddParamsManager(std::make_shared<Provider>());
    EXPECT_EQ(SafeLocalize::Localize("Menus/Mail"), "Sent to {[EMAIL]}");
}
