/*
 * Brings up the whole game system and reads the texts its menus really show. The first fixture
 * loads the shipped English terms, builds the system and opens the menus one after another, so
 * that a check can walk the labels on screen. Its tests look for raw keys and for texts that were
 * translated twice. The derived fixture adds a made-up second language, which must be installed
 * before the system is built, then switches to it and compares every active label that names a
 * term.
 */
#include "core/Globals.h"
#include "core/LoadGameSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/ObjectQueries.h"
#include "engine/text/Localization.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "support/EngineTest.h"
#include "support/LocalisationContent.h"
#include "support/ShippedTerms.h"
#include "ui/ConfirmDialogBox.h"
#include "ui/Localize.h"
#include "ui/Menu.h"
#include "ui/RegionSettingsMenu.h"
#include "ui/WebLoginMenu.h"

#include <map>
#include <set>
#include <sstream>
#include <string>

using namespace Velmora;
using Engine::GameObject;

namespace {

// The real game system as the first scene makes it, each of its menus shown in turn.
class ShippedScreensTextTest : public Testing::EngineTest {
protected:
    ShippedScreensTextTest() : english(Testing::ShippedEnglishTexts()) {}
    ~ShippedScreensTextTest() override { world.reset(); }

    void BuildGameSystem() {
        auto* loader = GameObject::Create("Loader");
        // The object stays inactive while it is set up, so the loader already knows the name of
        // its game system when it wakes.
        loader->SetActive(false);
        loader->AddComponent<LoadGameSystem>()->gameSystem = "Game System";
        loader->SetActive(true);
        // Thirty frames of a thirtieth of a second give the loader one second before the menu
        // object is expected.
        Step(30, 1.f / 30.f);
        ASSERT_TRUE(Globals::MenuObject);
    }

    // Calls `check` with each shipped menu open on its own, after its opening has settled.
    template <typename Check> void ForEachScreen(Check check) {
        for (Menu* menu : Globals::MenuObject->GetComponentsInChildren<Menu>(true)) {
            // The previous menu gets a second to close before the next one opens, so that its
            // labels are not taken for those of the next screen.
            Menu::closeAllMenus();
            Step(30, 1.f / 30.f);
            menu->open(false);
            Step(30, 1.f / 30.f);
            check(*menu);
        }
    }

    // Labels that are switched off or empty are left out, since nobody sees them and they would
    // also swell the count of labels seen.
    static std::vector<Engine::Text*> ShownLabels() {
        std::vector<Engine::Text*> shown;
        for (Engine::Text* label : Engine::ObjectQueries::FindObjectsOfType<Engine::Text>())
            if (label->isActiveAndEnabled() && !label->text.empty()) shown.push_back(label);
        return shown;
    }

    // A shown text that is a term's key, or its last segment where that is not the term's own text.
    std::string Fault(const std::string& shown) const {
        if (Testing::StartsWithGroup(shown)) return "the key " + shown;
        // A key's last word can be the proper text of some term. If "Menus/Edit" reads "Edit", a
        // label showing "Edit" is right, so such texts are gathered first and excused below.
        std::set<std::string> realTexts;
        for (const auto& [term, text] : english)
            realTexts.insert(text);
        for (const auto& [term, text] : english) {
            if (shown == term && text != term) return "the key " + term; // a key without a group
            // With the term "ConfirmBox/Are You Sure Title", a label showing "Are You Sure Title"
            // is reported unless some term has exactly that English text.
            if (shown == Testing::LastSegment(term) && !realTexts.contains(shown))
                return "the last word of " + term;
        }
        // An empty result means no fault, which is what the caller tests for.
        return {};
    }

    // Maps each term to its English text. Lookups with at() throw for an unknown term, so a label
    // naming a term outside the tables fails its test.
    std::map<std::string, std::string> english;
};

TEST_F(ShippedScreensTextTest, NoShippedScreenShowsAKeyOrAKeysLastWord) {
    BuildGameSystem();
    std::size_t labelsSeen = 0;
    ForEachScreen([&](const Menu& menu) {
        for (Engine::Text* label : ShownLabels()) {
            ++labelsSeen;
            if (std::string fault = Fault(label->text); !fault.empty())
                ADD_FAILURE() << menu.gameObject().name << " shows " << fault << " in "
                              << label->gameObject().name;
        }
    });
    // Without this floor the test would pass when no menu or no label had been found at all.
    EXPECT_GT(labelsSeen, 100u) << "the screens were not shown";
}

TEST_F(ShippedScreensTextTest, TheGuestQuestionLooksEachOfItsTextsUpOnce) {
    BuildGameSystem();
    auto* login = Globals::MenuObject->GetComponent<WebLoginMenu>();
    ASSERT_TRUE(login && login->guestLoginButton);
    // The click goes through the real button, so the confirm box is filled by the login menu and
    // not by the test.
    login->guestLoginButton->onClick.Invoke();
    Step(30, 1.f / 30.f);

    const ConfirmDialogBox* box = ConfirmDialogBox::instance.Get();
    ASSERT_TRUE(box && box->isOpen);
    EXPECT_EQ(box->titleText->text, english.at("ConfirmBox/Are You Sure Title"));
    EXPECT_EQ(box->messageText->text, english.at("ConfirmBox/Guest Access Limitations"));
    EXPECT_EQ(box->buttonLabelText->text, english.at("ConfirmBox/Register As Guest"));
    EXPECT_EQ(box->cancelButtonLabelText->text, english.at("ConfirmBox/Cancel Label"));
    // A translated text looked up again as a term has no entry.
    for (const Engine::LogLine& line : logs.Lines())
        EXPECT_FALSE(line.text.starts_with("SafeLocalize::Localize::No localization entry")) << line.text;
}

// The shipped terms with a second language whose every text is marked, so that a label still in
// English stands out.
class SecondLanguageTest : public ShippedScreensTextTest {
protected:
    // Quotes a cell as CSV needs it: text with a comma, quote or line break is wrapped in quotes
    // and its own quotes are doubled, so a, "b" becomes "a, ""b""". Other text passes unchanged.
    static std::string Quoted(const std::string& cell) {
        if (cell.find_first_of(",\"\r\n") == std::string::npos) return cell;
        std::string quoted = "\"";
        for (char c : cell)
            quoted += c == '"' ? std::string("\"\"") : std::string(1, c);
        return quoted + "\"";
    }
    // The mark makes the two languages differ even for words that could be the same in both.
    static std::string French(const std::string& text) { return "[fr] " + text; }

    void UseEnglishAndFrench() {
        std::ostringstream terms;
        terms << "Key,English,French\r\n";
        for (const auto& [term, text] : english)
            terms << Quoted(term) << ',' << Quoted(text) << ',' << Quoted(French(text)) << "\r\n";
        // French is the second language row, so its index is 1, the value the test later hands to
        // the region menu.
        Testing::UseLocalisationContent(
            dataDir / "content", "Name,Code,Enabled\r\nEnglish,en,True\r\nFrench,fr,True\r\n", terms.str());
    }
};

TEST_F(SecondLanguageTest, ChangingTheLanguageRetranslatesEveryLabelThatNamesATerm) {
    UseEnglishAndFrench();
    BuildGameSystem();
    // An open screen changes at once, while it is shown.
    Menu* shownFirst = Menu::currentlyOpen.Get();
    ASSERT_NE(shownFirst, nullptr);
    // The active labels are remembered before the switch, so the very same objects can be compared
    // afterwards.
    std::vector<Localize*> shownBefore;
    for (Localize* localize : Engine::ObjectQueries::FindObjectsOfType<Localize>())
        if (localize->isActiveAndEnabled()) shownBefore.push_back(localize);
    ASSERT_FALSE(shownBefore.empty());
    // Confirms that the labels start in English; otherwise the French texts below would not prove
    // a change.
    for (Localize* localize : shownBefore)
        EXPECT_EQ(localize->GetComponent<Engine::Text>()->text, english.at(localize->term));

    RegionSettingsMenu* region = Globals::MenuObject->GetComponent<RegionSettingsMenu>();
    ASSERT_NE(region, nullptr);
    region->ReportChosenValue("1");
    ASSERT_EQ(Engine::Localization::CurrentLanguage(), "French");
    // No step runs between the choice and this check, so the labels have to be rewritten within
    // the call itself.
    for (Localize* localize : shownBefore)
        EXPECT_EQ(localize->GetComponent<Engine::Text>()->text, French(english.at(localize->term)))
            << localize->term << " on the screen shown";

    // Every other screen shows its labels in French when it opens.
    std::set<std::string> termsSeen;
    ForEachScreen([&](const Menu& menu) {
        for (Localize* localize : Engine::ObjectQueries::FindObjectsOfType<Localize>()) {
            if (!localize->isActiveAndEnabled()) continue;
            // A set counts a term once, however many screens show it, so the floor of 60 below is
            // about different terms and not labels.
            termsSeen.insert(localize->term);
            EXPECT_EQ(localize->GetComponent<Engine::Text>()->text, French(english.at(localize->term)))
                << localize->term << " on " << menu.gameObject().name;
        }
    });
    EXPECT_GT(termsSeen.size(), 60u) << "the screens were not shown";
}

} // namespace
