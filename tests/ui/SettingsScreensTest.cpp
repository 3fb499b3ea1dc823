/*
 * Runs the shipped audio, graphics and quality screens as a player would and checks what their
 * controls change and store. Each test first prepares stored values or the screen size, then calls
 * Build, opens one menu and works its controls by path. Moving a control changes the live setting
 * at once; the stored values are checked after the Back button has been invoked. Build must come
 * before Open or Control, because both work on the menu object it creates.
 */
#include "core/Globals.h"
#include "core/SessionActions.h"
#include "engine/core/Object.h"
#include "engine/core/Template.h"
#include "engine/core/Transform.h"
#include "engine/input/Screen.h"
#include "engine/input/ScreenResolutions.h"
#include "engine/io/KeyValueStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"
#include "online/SessionManager.h"
#include "support/EngineTest.h"
#include "ui/AudioSettingsMenu.h"
#include "ui/GraphicsQualitySettingsMenu.h"
#include "ui/GraphicsSettingsMenu.h"

#include <string>
#include <vector>

using namespace Velmora;
using Engine::GameObject;
using Engine::KeyValueStore;

namespace {

// The shipped screens merged into one main menu object, as the game system holds them.
class SettingsScreensTest : public Testing::EngineTest {
protected:
    // The template is only registered here and not instantiated, so a test can still store
    // preferences or set the screen size before the menus exist.
    SettingsScreensTest() {
        session = GameObject::Create("Managers")->AddComponent<SessionManager>();
        Globals::sessionManager = session;
        // Each reported action is kept as "action: value", the form in which the quality test
        // searches for it.
        SessionActions::SetSink([this](const std::string& action, const std::string& value) {
            actions.push_back(action + ": " + value);
        });
        // Merging puts the three menu components on the Main Menu object itself, so GetComponent
        // finds them there and the control paths start at each screen's canvas.
        Engine::Template::RegisterFromText(R"(<templates><template name="Settings Screens Main Menu">
            <object name="Main Menu">
              <instance template="Audio Settings Menu" merge="true"/>
              <instance template="Graphics Settings Menu" merge="true"/>
              <instance template="Graphics Quality Settings Menu" merge="true"/>
            </object></template></templates>)");
    }
    // The world goes while actions is still alive, because the sink writes to that member through
    // this.
    ~SettingsScreensTest() override { world.reset(); }

    void Build() {
        mainMenu = Engine::Object::Instantiate(*Engine::Template::Find("Settings Screens Main Menu"));
        Globals::MenuObject = mainMenu;
        // The step comes before the log is read, so that messages from the menus' start are
        // checked too.
        Step();
        // Every field, reference and listener of the screens is known; the quality menu, a plain
        // menu, only misses the top banner that a test scene has not got.
        for (const Engine::LogLine& line : logs.Lines())
            if (line.level != Engine::LogLevel::Info &&
                line.text != "Menu::UpdateCursorState::No top banner!")
                ADD_FAILURE() << "building the screens: " << line.text;
    }
    // Gives null both when nothing lies at the path and when the object there lacks the component.
    template <typename T> T* Control(const std::string& path) {
        Engine::Transform* found = mainMenu->transform().Find(path);
        return found ? found->gameObject().GetComponent<T>() : nullptr;
    }
    void Open(Menu* menu) {
        menu->open(true);
        Step(5);
    }

    SessionManager* session = nullptr;
    GameObject* mainMenu = nullptr;
    std::vector<std::string> actions;
};

TEST_F(SettingsScreensTest, TheAudioScreenShowsTheStoredVolumesAndItsSlidersStoreNewOnesOnBack) {
    // Only the effects volume is stored, and before Build, so the screen shows 0.2 for it while
    // the music slider shows the unset value 0.35.
    session->SavePreference("SfxVolume", "0.2");
    Build();
    Open(mainMenu->GetComponent<AudioSettingsMenu>());
    auto* sfx = Control<Engine::Slider>("Audio Settings Canvas/Panel/Sfx Volume");
    auto* music = Control<Engine::Slider>("Audio Settings Canvas/Panel/Music Volume");
    ASSERT_NE(sfx, nullptr);
    ASSERT_NE(music, nullptr);
    EXPECT_FLOAT_EQ(sfx->value(), 0.2f);
    EXPECT_FLOAT_EQ(music->value(), 0.35f);

    sfx->SetValue(0.5f);
    EXPECT_FLOAT_EQ(AudioSettingsMenu::sfxVolume, 0.5f);
    // Back stores both volumes, including the music volume that nobody moved and that had no
    // stored value before.
    Control<Engine::Button>("Audio Settings Canvas/Panel/Back")->onClick.Invoke();
    EXPECT_EQ(session->GetPreference("SfxVolume"), "0.5");
    EXPECT_EQ(session->GetPreference("MusicVolume"), "0.35");
    EXPECT_FALSE(logs.Contains("couldn't find source script!"));
}

TEST_F(SettingsScreensTest, TheGraphicsScreenDrivesTheSettingsWithoutApplyingAnythingWhenShown) {
    // The size matches neither supported resolution, so applying one of them on showing would
    // change the width to 1280 or 1920 and be noticed.
    Engine::Screen::SetSize(1600, 900);
    Engine::ScreenResolutions::SetSupported({{1280, 720}, {1920, 1080}});
    Build();
    Open(mainMenu->GetComponent<GraphicsSettingsMenu>());
    // 90 steps of 0.02 s give 1.8 s, enough to catch a change that is applied some time after the
    // screen has opened.
    Step(90, 0.02f);
    EXPECT_EQ(Engine::Screen::width(), 1600) << "showing an unset scale applies none";
    EXPECT_FALSE(KeyValueStore::HasKey("resolutionScale"));

    auto* fps = Control<Engine::Toggle>("Graphics Settings Canvas/Panel/Display FPS");
    auto* shader = Control<Engine::Slider>("Graphics Settings Canvas/Panel/Shader Quality");
    auto* npcs = Control<Engine::Slider>("Graphics Settings Canvas/Panel/Max NPCs");
    auto* resolution = Control<Engine::Dropdown>("Graphics Settings Canvas/Panel/Resolution");
    ASSERT_TRUE(fps && shader && npcs && resolution);
    EXPECT_TRUE(fps->isOn());
    EXPECT_FLOAT_EQ(shader->value(), 1000.f);
    EXPECT_FLOAT_EQ(npcs->value(), 2.f) << "nothing stored: the loaded limit";
    // The dropdown has one option for each supported resolution, in the order given above, so
    // index 1 is 1920 by 1080.
    ASSERT_EQ(resolution->options.size(), 2u);
    EXPECT_EQ(resolution->options[1].text, "1920 * 1080");

    fps->SetIsOn(false);
    shader->SetValue(450.f);
    npcs->SetValue(12.f);
    // Unlike the checks on stored values below, the resolution is expected to take effect before
    // Back is pressed.
    resolution->SetValue(1);
    EXPECT_FALSE(GraphicsSettingsMenu::displayFps);
    EXPECT_EQ(GraphicsSettingsMenu::shaderQuality, 450);
    EXPECT_EQ(GraphicsSettingsMenu::maxNonCriticalNPCs, 12);
    EXPECT_EQ(Engine::Screen::width(), 1920);

    Control<Engine::Button>("Graphics Settings Canvas/Panel/Back")->onClick.Invoke();
    // The settings go to two places: the frame rate display is a session preference, while the
    // shader and NPC limits are whole numbers in the device store under keys that differ from the
    // field names.
    EXPECT_EQ(session->GetPreference("displayFps"), "0");
    EXPECT_EQ(KeyValueStore::GetInt("shaderLOD"), 450);
    EXPECT_EQ(KeyValueStore::GetInt("maxNPCs"), 12);
}

TEST_F(SettingsScreensTest, AQualityButtonChoosesItsLevel) {
    Build();
    Open(mainMenu->GetComponent<GraphicsQualitySettingsMenu>());
    // The button passes no number itself: High has to arrive as level 2 in the live setting and in
    // the store, and as the name "High" in the reported action.
    Control<Engine::Button>("Graphics Quality Canvas/Panel/High")->onClick.Invoke();
    EXPECT_EQ(GraphicsQualitySettingsMenu::qualityLevel, 2);
    EXPECT_EQ(KeyValueStore::GetInt("GraphicsQualitySettings"), 2);
    EXPECT_NE(std::find(actions.begin(), actions.end(), "selected quality settings: High"), actions.end());
}

} // namespace
