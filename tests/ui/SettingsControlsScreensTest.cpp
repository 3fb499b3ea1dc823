/*
 * Drives the settings screens through their own sliders, toggles and buttons and checks the static
 * settings, the stored values and the menu navigation that follow. The fixture replaces the
 * inherited menus with one object that carries a plain hub menu and the four settings menus
 * together. Navigation tests open the hub, then a submenu, and advance frames until the expected
 * menu is open. SessionActions reports are collected in two lists for the tests to inspect.
 */
#include "core/SessionActions.h"
#include "engine/core/Template.h"
#include "engine/core/Transform.h"
#include "engine/io/KeyValueStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"
#include "ui/AccessibilitySettingsMenu.h"
#include "ui/BasicControlSchemeMenu.h"
#include "ui/ControlSettingsMenu.h"
#include "ui/PlayerProfileSettingsMenu.h"
#include "ui/SettingsTest.h"
#include "ui/VirtualRealitySettingsMenu.h"

#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

using namespace Velmora;
using Engine::KeyValueStore;

namespace {

// The main menu object as the game-system object holds it: the shipped settings menus merged into it,
// beside a plain menu that opens them, and the bug-report button.
constexpr const char* MainMenuWithSettings = R"(<templates><template name="Settings Main Menu">
  <object name="Main Menu">
    <component type="Velmora.Menu">
      <field name="heading" value="Settings"/><field name="canvasUI" ref="Hub Canvas"/>
    </component>
    <object name="Hub Canvas" active="false">
      <component type="Engine.Animator"><field name="controller" value="Menu"/><field name="updateMode" value="UnscaledTime"/></component>
    </object>
    <object name="Bug Button"/>
    <instance template="Accessibility Settings Menu" merge="true"/>
    <instance template="Control Settings Menu" merge="true"/>
    <instance template="Virtual Reality Settings Menu" merge="true"/>
    <instance template="Player Profile Settings Menu" merge="true"/>
  </object>
</template></templates>)";

class SettingsControlsScreensTest : public Testing::SettingsTest {
protected:
    SettingsControlsScreensTest() {
        SessionActions::SetSink([this](const std::string& action, const std::string& value) {
            if (action == "chose control scheme") schemes.push_back(value);
            if (action == "opened HUD") huds.push_back(value);
        });
        // The menus built by the base fixture are removed first, so the merged object is not a
        // second set beside them.
        Engine::Object::DestroyImmediate(menus);
        EXPECT_TRUE(Engine::Template::RegisterFromText(MainMenuWithSettings));
        menus = Engine::Object::Instantiate(*Engine::Template::Find("Settings Main Menu"));
        // The templates are merged into a single object, so the hub and the settings menus are all
        // found as components on it.
        hub = menus->GetComponent<Menu>();
        controls = menus->GetComponent<ControlSettingsMenu>();
        accessibility = menus->GetComponent<AccessibilitySettingsMenu>();
        // Bug Button belongs to the outer template and not to the merged accessibility one, so the
        // reference is set by hand.
        if (accessibility) accessibility->bugButton = &menus->transform().Find("Bug Button")->gameObject();
        virtualReality = menus->GetComponent<VirtualRealitySettingsMenu>();
        Step();
    }

    // Paths start at the merged menu object. A missing path fails the test with the path in the
    // message and returns null.
    template <typename T> T* Find(const std::string& path) const {
        Engine::Transform* found = menus->transform().Find(path);
        EXPECT_NE(found, nullptr) << path;
        return found ? found->gameObject().GetComponent<T>() : nullptr;
    }
    // Tests the condition before each frame, so one that already holds costs no time. It gives up
    // silently after the given simulated time, about 150 frames by default, so the caller has to
    // check the result itself.
    void RunUntil(const std::function<bool()>& done, float seconds = 5.f) {
        for (float t = 0; t < seconds && !done(); t += 1.f / 30.f)
            Step(1, 1.f / 30.f);
    }

    Menu* hub = nullptr;
    ControlSettingsMenu* controls = nullptr;
    AccessibilitySettingsMenu* accessibility = nullptr;
    VirtualRealitySettingsMenu* virtualReality = nullptr;
    // Filled by the sink with the values of "chose control scheme" reports, in order.
    std::vector<std::string> schemes;
    std::vector<std::string> huds;
};

TEST_F(SettingsControlsScreensTest, TheControlScreenSetsTheControlSettings) {
    ASSERT_TRUE(controls && hub);
    EXPECT_FALSE(logs.Contains(
        "ControlSettingsMenu::Awake::saveButton is not set. First time welcome will not work properly!"));
    // Moving a control writes its static setting at once; no Step() is needed before the checks.
    Find<Engine::Slider>("Control Settings Canvas/Panel/Sensitivity")->SetValue(2.f);
    Find<Engine::Toggle>("Control Settings Canvas/Panel/Invert Y")->SetIsOn(true);
    Find<Engine::Toggle>("Control Settings Canvas/Panel/Invert X")->SetIsOn(true);
    Find<Engine::Toggle>("Control Settings Canvas/Panel/Head Bob")->SetIsOn(true);
    EXPECT_FLOAT_EQ(ControlSettingsMenu::mouseSensitivity, 2.f);
    EXPECT_TRUE(ControlSettingsMenu::invertMouseY);
    EXPECT_TRUE(ControlSettingsMenu::invertMouseX);
    EXPECT_TRUE(ControlSettingsMenu::headBob);

    // Starting from true makes the change to false visible. Both buttons report "basic", so the
    // list below has two equal entries.
    ControlSettingsMenu::gamerControls = true;
    Find<Engine::Button>("Control Settings Canvas/Panel/Gamer")->onClick.Invoke();
    EXPECT_FALSE(ControlSettingsMenu::gamerControls) << "choosing the gamer scheme chooses the basic one";
    Find<Engine::Button>("Control Settings Canvas/Panel/Basic")->onClick.Invoke();
    EXPECT_EQ(schemes, (std::vector<std::string>{"basic", "basic"}));

    hub->open(true);
    hub->openSubMenu(controls);
    // Opening and going back can take several frames, so each move is waited for before the next
    // action.
    RunUntil([&] { return controls->isOpen; });
    Find<Engine::Button>("Control Settings Canvas/Panel/Save")->onClick.Invoke();
    RunUntil([&] { return hub->isOpen; });
    EXPECT_TRUE(hub->isOpen) << "saving goes back";
    // Settings are stored as text, and the float 2 is written without decimals.
    EXPECT_EQ(KeyValueStore::GetString("mouseSensitivity"), "2");
}

TEST_F(SettingsControlsScreensTest, TheAccessibilityScreenSetsTheAccessibilitySettings) {
    ASSERT_TRUE(accessibility);
    Find<Engine::Slider>("Accessibility Settings Canvas/Panel/Read Speed")->SetValue(1.5f);
    Find<Engine::Slider>("Accessibility Settings Canvas/Panel/Font Size")->SetValue(33.f);
    EXPECT_FLOAT_EQ(AccessibilitySettingsMenu::readSpeed, 1.5f);
    // The slider works in floats, while the font size is compared as a whole number.
    EXPECT_EQ(AccessibilitySettingsMenu::baseFontSize, 33);

    // Off is pressed before On, so whichever mode was set at the start, at least one press has to
    // change it.
    Find<Engine::Button>("Accessibility Settings Canvas/Panel/Tutorial Off")->onClick.Invoke();
    EXPECT_EQ(AccessibilitySettingsMenu::tutorialMode, 0);
    Find<Engine::Button>("Accessibility Settings Canvas/Panel/Tutorial On")->onClick.Invoke();
    EXPECT_EQ(AccessibilitySettingsMenu::tutorialMode, 1);

    auto* bugToggle = Find<Engine::Toggle>("Accessibility Settings Canvas/Panel/Bug Button");
    // Switching on first makes the switch to off a real change whatever the toggle's initial
    // state. Off must clear the setting and also hide the button object.
    bugToggle->SetIsOn(true);
    bugToggle->SetIsOn(false);
    EXPECT_FALSE(AccessibilitySettingsMenu::displayBugButton);
    EXPECT_FALSE(menus->transform().Find("Bug Button")->gameObject().activeSelf());
    Find<Engine::Toggle>("Accessibility Settings Canvas/Panel/Family Mode")->SetIsOn(true);
    EXPECT_TRUE(AccessibilitySettingsMenu::PG13mode);
}

TEST_F(SettingsControlsScreensTest, TheVirtualRealityScreenShowsItsSwitchesAndGoesBack) {
    ASSERT_TRUE(virtualReality && hub);
    // These toggles display a state and cannot be operated by the player.
    for (const char* name : {"Head Mounted Display", "Hand Tracking", "Desk Hand Tracking"})
        EXPECT_FALSE(
            Find<Engine::Toggle>(std::string("Virtual Reality Settings Canvas/Panel/") + name)->interactable)
            << name;
    hub->open(true);
    hub->openSubMenu(virtualReality);
    RunUntil([&] { return virtualReality->isOpen; });
    Find<Engine::Button>("Virtual Reality Settings Canvas/Panel/Back")->onClick.Invoke();
    RunUntil([&] { return hub->isOpen; });
    EXPECT_TRUE(hub->isOpen);
    // Leaving through Back stores the switch too, with false written as "0".
    EXPECT_EQ(KeyValueStore::GetString("OculusVR"), "0");
}

TEST_F(SettingsControlsScreensTest, TheFirstTimeControlStepGoesOnOnceAndLaterGoesBack) {
    ASSERT_TRUE(controls && hub);
    auto* save = controls->saveButton.Get();
    ASSERT_NE(save, nullptr);
    int earlierHandlerRuns = 0;
    // This runtime listener stands for one added before the first-time step. FirstTimeUser() must
    // displace it, which the count of 0 after the click confirms, while the persistent handler
    // remains.
    save->onClick.AddListener([&] { ++earlierHandlerRuns; });
    // Closing a menu normally leads back to lastMenu, so a leftover value could reopen the hub in
    // the middle of the first-time sequence.
    controls->lastMenu = hub; // from an earlier visit

    ControlSettingsMenu::FirstTimeUser();
    EXPECT_TRUE(controls->isOpen);
    EXPECT_EQ(Menu::currentlyOpen.Get(), controls);
    EXPECT_EQ(save->onClick.GetPersistentEventCount(), 1) << "the scene's own handler stays";

    // Changed after the screen has opened, so the stored "1" must come from the closing.
    ControlSettingsMenu::gamerControls = true;
    save->onClick.Invoke();
    EXPECT_EQ(earlierHandlerRuns, 0);
    EXPECT_FALSE(controls->isOpen);
    EXPECT_EQ(KeyValueStore::GetString("gamerControls"), "1") << "closing saved the settings";
    auto* profile = menus->GetComponent<PlayerProfileSettingsMenu>();
    ASSERT_NE(profile, nullptr);
    EXPECT_TRUE(profile->isOpen) << "the profile step follows";
    EXPECT_EQ(Menu::currentlyOpen.Get(), profile);
    // The screen counts as closed before its canvas is hidden. Waiting for that and then five more
    // frames gives a late return to the hub time to show itself.
    RunUntil([&] { return !controls->canvasUI->activeSelf(); });
    Step(5);
    EXPECT_FALSE(hub->isOpen) << "the step does not go back to a menu of an earlier visit";
    EXPECT_EQ(Menu::currentlyOpen.Get(), profile);
    // The profile screen is closed so that the second visit starts from the hub alone.
    profile->close(false, true);

    // From now on saving goes back to the menu that opened the control settings.
    hub->open(true);
    hub->openSubMenu(controls);
    RunUntil([&] { return controls->isOpen; });
    save->onClick.Invoke();
    RunUntil([&] { return hub->isOpen; });
    EXPECT_TRUE(hub->isOpen);
    // One runtime listener is left after both visits, so handlers do not pile up on the button.
    // The persistent handler is counted separately.
    EXPECT_EQ(save->onClick.GetRuntimeListenerCount(), 1u);
}

// No open() call and no Step() are made: instantiating the template must open the overlay, show
// its canvas and report it under its type name.
TEST_F(SettingsControlsScreensTest, TheBasicControlSchemeOverlayShowsItselfWhenItWakes) {
    auto* overlay = Engine::Object::Instantiate(*Engine::Template::Find("Basic Control Scheme HUD"));
    auto* hud = overlay->GetComponent<BasicControlSchemeMenu>();
    ASSERT_NE(hud, nullptr);
    EXPECT_TRUE(hud->isOpen);
    EXPECT_TRUE(hud->canvasUI->activeSelf());
    EXPECT_EQ(huds, (std::vector<std::string>{"Velmora.BasicControlSchemeMenu"}));
    EXPECT_EQ(Menu::currentlyOpen.Get(), nullptr) << "an overlay is never the current menu";
}

TEST_F(SettingsControlsScreensTest, EachScreenShowsTheCurrentSettingsWhenItOpens) {
    ASSERT_TRUE(controls && accessibility && virtualReality);
    // The settings are written directly, without touching a control, so the screens can learn of
    // them just by reading them when they open.
    ControlSettingsMenu::mouseSensitivity = 3.f;
    ControlSettingsMenu::invertMouseX = true;
    AccessibilitySettingsMenu::baseFontSize = 31;
    AccessibilitySettingsMenu::PG13mode = true;
    VirtualRealitySettingsMenu::leap = true;
    // Each menu is closed before the next one opens. The controls keep the values they were given,
    // so they can be read after all three are closed.
    for (Menu* menu : std::initializer_list<Menu*>{controls, accessibility, virtualReality}) {
        menu->open(true);
        menu->close(false, true);
    }
    EXPECT_FLOAT_EQ(Find<Engine::Slider>("Control Settings Canvas/Panel/Sensitivity")->value(), 3.f);
    EXPECT_TRUE(Find<Engine::Toggle>("Control Settings Canvas/Panel/Invert X")->isOn());
    // Invert Y was not set above, so it shows that a neighbouring switch is left alone.
    EXPECT_FALSE(Find<Engine::Toggle>("Control Settings Canvas/Panel/Invert Y")->isOn());
    EXPECT_FLOAT_EQ(Find<Engine::Slider>("Accessibility Settings Canvas/Panel/Font Size")->value(), 31.f);
    EXPECT_TRUE(Find<Engine::Toggle>("Accessibility Settings Canvas/Panel/Family Mode")->isOn());
    EXPECT_TRUE(Find<Engine::Toggle>("Virtual Reality Settings Canvas/Panel/Hand Tracking")->isOn());
    EXPECT_FALSE(Find<Engine::Toggle>("Virtual Reality Settings Canvas/Panel/Head Mounted Display")->isOn());
    // The shipped screens build and bind without an unknown type, field, reference or member; the
    // scene here simply has no top banner.
    for (const auto& line : logs.Lines()) {
        // The exempt message is skipped before either check; it is the one line allowed to be an
        // error.
        if (line.text == "Menu::UpdateCursorState::No top banner!") continue;
        EXPECT_NE(line.level, Engine::LogLevel::Error) << line.text;
        // A mention of the value grabber fails the test at whatever level it was logged, since a
        // failed binding need not be reported as an error.
        EXPECT_EQ(line.text.find("ReflectionValueGrabber"), std::string::npos) << line.text;
    }
}

} // namespace
