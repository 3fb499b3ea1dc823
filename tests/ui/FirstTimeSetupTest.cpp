/*
 * Walks a new user through the first-time setup: region, controls, player profile, the tutorial
 * question and then the main menu. The fixture replaces the bare menu object with one that holds
 * all these menus and makes it the global menu object, where Globals::RunFirstTimeSetup() finds
 * them. Tests set the widgets by path, press the buttons and let frames pass until the next menu
 * is open. What was saved is read back from the session's preferences. The last fixture leaves the
 * settings menus out to check that setup still reaches the main menu.
 */
#include "core/Globals.h"
#include "engine/core/Template.h"
#include "engine/core/Transform.h"
#include "engine/io/KeyValueStore.h"
#include "engine/text/Localization.h"
#include "engine/ui/Button.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "support/LocalisationContent.h"
#include "ui/ConfirmDialogBox.h"
#include "ui/ControlSettingsMenu.h"
#include "ui/ErrorMenu.h"
#include "ui/MainMenu.h"
#include "ui/PlayerProfileSettingsMenu.h"
#include "ui/RegionSettingsMenu.h"
#include "ui/SettingsTest.h"

#include <functional>

using namespace Velmora;
using Engine::GameObject;

namespace {

// The main menu object as the game system holds it: the main menu and the settings menus as its
// components (the shipped settings menus merged in) and the message boxes below it.
constexpr const char* MainMenuObject =
    R"(<templates><template name="Setup Main Menu"><object name="Main Menu">
  <component type="Velmora.MainMenu">
    <field name="heading" value="Main Menu"/><field name="canvasUI" ref="Main Menu Canvas"/>
  </component>
  <object name="Main Menu Canvas" active="false">
    <component type="Engine.Animator"><field name="controller" value="Menu"/><field name="updateMode" value="UnscaledTime"/></component>
  </object>
  <instance template="Control Settings Menu" merge="true"/>
  <instance template="Region Settings Menu" merge="true"/>
  <instance template="Player Profile Settings Menu" merge="true"/>
  <instance template="Confirm Box"/>
  <instance template="Error Box"/>
</object></template></templates>)";

class FirstTimeSetupTest : public Testing::SettingsTest {
protected:
    FirstTimeSetupTest() {
        // The order of the languages matters: English is index 0 and German index 1 in the
        // dropdown and in the stored preference. The tutorial title has a German text so that the
        // question can show which language is in force.
        Testing::UseLocalisationContent(
            dataDir / "content", "Name,Code,Enabled\nEnglish,en,True\nGerman,de,True\n",
            "Key,English,German\n"
            "ConfirmBox/Play Tutorial Title,Play the tutorial?,Tutorial spielen?\n");
        Engine::Template::RegisterFromText(MainMenuObject);
        Engine::Object::DestroyImmediate(menus); // the fixture's bare object gives way to the full one
        // The inherited pointer is set to the new object, and the global one follows; both would
        // otherwise refer to the destroyed object.
        menus = Engine::Object::Instantiate(*Engine::Template::Find("Setup Main Menu"));
        Globals::MenuObject = menus;
        region = menus->GetComponent<RegionSettingsMenu>();
        controls = menus->GetComponent<ControlSettingsMenu>();
        profile = menus->GetComponent<PlayerProfileSettingsMenu>();
        main = menus->GetComponent<MainMenu>();
        Step();
    }

    // Checks before each frame, so a condition that already holds costs no time. It returns
    // silently when the time is up, 5 seconds of simulated frames by default, so callers check the
    // condition again.
    void RunUntil(const std::function<bool()>& done, float seconds = 5.f) {
        for (float t = 0; t < seconds && !done(); t += 1.f / 30.f)
            Step(1, 1.f / 30.f);
    }
    // Lets every menu finish its animations.
    void Settle() { Step(60, 1.f / 30.f); }
    // A path that does not exist gives null, without reporting a failure.
    template <typename T> T* Find(const std::string& path) const {
        Engine::Transform* found = menus->transform().Find(path);
        return found ? found->gameObject().GetComponent<T>() : nullptr;
    }
    void Click(const std::string& path) const { Find<Engine::Button>(path)->onClick.Invoke(); }
    static ConfirmDialogBox& Question() { return *ConfirmDialogBox::instance.Get(); }

    // From the region step through the control and profile steps to the tutorial question; the
    // learner picks the us region, German, and types a name.
    void WalkToTheTutorialQuestion() {
        // These assertions end only this helper, not the test that called it.
        ASSERT_TRUE(region->isOpen);
        // Index 1 is "us" for the region and German for the language. The region is stored by its
        // code, the language by its index.
        Find<Engine::Dropdown>("Region Settings Canvas/Panel/Region")->SetValue(1);
        Find<Engine::Dropdown>("Region Settings Canvas/Panel/Language")->SetValue(1);
        // Each step settles before its button is pressed, so the menu has finished opening. After
        // the press RunUntil() waits, since the next menu does not open within the same call.
        Settle();
        Click("Region Settings Canvas/Panel/Save");
        RunUntil([&] { return controls->isOpen; });
        ASSERT_TRUE(controls->isOpen);
        Settle();
        Click("Control Settings Canvas/Panel/Save");
        RunUntil([&] { return profile->isOpen; });
        ASSERT_TRUE(profile->isOpen);
        Find<Engine::InputField>("Player Profile Settings Canvas/Panel/Name")->SetText("Ada");
        Settle();
        Click("Player Profile Settings Canvas/Panel/Save");
        RunUntil([&] { return Question().isOpen; });
        ASSERT_TRUE(Question().isOpen);
        Settle();
    }

    RegionSettingsMenu* region = nullptr;
    ControlSettingsMenu* controls = nullptr;
    PlayerProfileSettingsMenu* profile = nullptr;
    MainMenu* main = nullptr;
};

} // namespace

TEST_F(FirstTimeSetupTest, ANewUserIsWalkedFromTheRegionToTheMainMenuAndEveryStepIsStored) {
    Globals::RunFirstTimeSetup();
    // Because the mark is set at the start, a user who quits halfway is not taken through setup
    // again.
    EXPECT_EQ(session->GetPreference("FirstTimeSetupCompleted"), "1") << "stored before anything is pressed";
    EXPECT_TRUE(region->isOpen);
    EXPECT_TRUE(region->welcomeSection->activeSelf());

    WalkToTheTutorialQuestion();
    EXPECT_FALSE(region->welcomeSection->activeSelf());
    EXPECT_EQ(session->GetPreference("region"), "us");
    EXPECT_EQ(session->GetPreference("language"), "1");
    EXPECT_EQ(Engine::Localization::CurrentLanguage(), "German");
    EXPECT_TRUE(session->HasPreference("gamerControls")) << "the control step saved on close";
    EXPECT_EQ(session->GetPreference("playerName"), "Ada");
    // The German title shows that the language chosen in the first step already applies to the
    // later ones.
    EXPECT_EQ(Question().titleText->text, "Tutorial spielen?");

    Question().cancelButton->onClick.Invoke(); // no tutorial
    Settle();
    EXPECT_TRUE(main->isOpen);
    EXPECT_EQ(Menu::currentlyOpen.Get(), main);
    // The list names the base type because the four pointers have different types. Both the flag
    // and the canvas are checked, as a menu could be marked closed while its canvas is still
    // showing.
    for (const Menu* menu : std::initializer_list<const Menu*>{region, controls, profile, &Question()})
        EXPECT_FALSE(menu->isOpen || menu->canvasUI->activeSelf()) << menu->heading.text;

    // Later saves only go back to the menu that opened the settings.
    main->openSubMenu(region);
    RunUntil([&] { return region->isOpen; });
    Settle();
    Click("Region Settings Canvas/Panel/Save");
    RunUntil([&] { return main->isOpen; });
    Settle();
    EXPECT_TRUE(main->isOpen);
    EXPECT_FALSE(controls->isOpen);
    EXPECT_FALSE(region->welcomeSection->activeSelf());
}

TEST_F(FirstTimeSetupTest, TakingTheTutorialAsksWhichOneAndReportsAMissingOne) {
    Globals::RunFirstTimeSetup();
    WalkToTheTutorialQuestion();
    Question().okButton->onClick.Invoke();
    // The same box asks the second question, so isOpen may already hold; Settle() then gives the
    // box time to change over.
    RunUntil([&] { return Question().isOpen; });
    Settle();
    EXPECT_EQ(Question().messageText->text, "Hospital or Community Tutorial Message");
    EXPECT_EQ(Question().cancelButtonLabelText->text, "Community Label");

    // The cancel button now stands for the community tutorial and no longer for declining.
    Question().cancelButton->onClick.Invoke(); // community
    auto* errors = menus->GetComponentInChildren<ErrorMenu>(true);
    RunUntil([&] { return errors->isOpen; });
    EXPECT_TRUE(errors->isOpen);
    // Only part of the message is compared, so other text may surround it.
    EXPECT_NE(errors->textLabel->text.find("Error loading scenario."), std::string::npos);
    EXPECT_TRUE(
        logs.Contains("PlayerProfileSettingsMenu::FirstTimeUser::Could not find a Tutorial Scenario?"));
    EXPECT_FALSE(main->isOpen);
}

TEST_F(FirstTimeSetupTest, SetupRunsWhenNotCompletedAndOtherwiseTheMainMenuOpens) {
    struct Case {
        const char* stored; // nullptr: absent
        bool setup;
    };
    // Only an absent value or "0" starts setup; anything else counts as completed, even "yes".
    for (const Case& c : {Case{nullptr, true}, Case{"0", true}, Case{"1", false}, Case{"yes", false}}) {
        // RunFirstTimeSetup() stores "1" itself, so without clearing, that value would carry over
        // into the next round.
        Engine::KeyValueStore::DeleteAll();
        if (c.stored) session->SavePreference("FirstTimeSetupCompleted", c.stored);
        Globals::RunFirstTimeSetup();
        EXPECT_EQ(region->isOpen, c.setup) << (c.stored ? c.stored : "absent");
        EXPECT_EQ(main->isOpen, !c.setup) << (c.stored ? c.stored : "absent");
        // A menu left open would falsify the isOpen checks of the next round.
        Menu::closeAllMenus();
        Settle();
    }
}

class MissingSetupMenusTest : public Testing::SettingsTest {};

TEST_F(MissingSetupMenusTest, WithoutTheSettingsMenusSetupStillEndsAtTheMainMenu) {
    // The main menu is the only menu added here, so each setup step has to be skipped for want of
    // its menu.
    auto* main = AddMenu<MainMenu>("Main Menu");
    Globals::MenuObject = menus;
    Step();
    Globals::RunFirstTimeSetup();
    // Checked without letting a frame pass: with no step to wait for, the main menu opens within
    // the call.
    EXPECT_TRUE(main->isOpen);
    EXPECT_EQ(session->GetPreference("FirstTimeSetupCompleted"), "1");
}
