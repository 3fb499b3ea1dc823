/*
 * Checks how graphics settings are loaded, limited, applied and stored. Most values live in static
 * members, are read from the key-value store or the session's preferences, and are written back
 * when the menu closes or a choice is made. Stored values must therefore be in place before the
 * menu's first frame or before an explicit reload. Other tests cover the delayed resolution scale,
 * the quality levels, the resolution list and the handing of the car limit to the traffic.
 */
#include "ui/GraphicsSettingsMenu.h"
#include "core/SessionActions.h"
#include "engine/core/RenderQuality.h"
#include "engine/input/Screen.h"
#include "engine/input/ScreenResolutions.h"
#include "engine/io/KeyValueStore.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Slider.h"
#include "ui/GetMaxCarsSetting.h"
#include "ui/GraphicsQualitySettingsMenu.h"
#include "ui/ResolutionDropdown.h"
#include "ui/SettingsTest.h"
#include "world/ITrafficSpawner.h"

#include <string>
#include <vector>

using namespace Velmora;
using Engine::GameObject;
using Engine::KeyValueStore;
using Engine::Screen;
using Engine::ScreenResolutions;

namespace {

// Stands in for the traffic and keeps the last counts it was given. The starting -1 cannot be
// mistaken for a limit, so it shows that no call has come.
class FakeTraffic : public Engine::Behaviour, public ITrafficSpawner {
public:
    int total = -1;
    int current = -1;
    void SetCarCounts(int totalCars, int currentCars) override {
        total = totalCars;
        current = currentCars;
    }
};

class GraphicsSettingsMenuTest : public Testing::SettingsTest {
protected:
    GraphicsSettingsMenuTest() {
        // Set before a menu exists, because the menu takes its native size from the screen when it
        // starts.
        Screen::SetSize(1600, 900);
        SessionActions::SetSink([this](const std::string& action, const std::string& value) {
            actions.push_back(action + ": " + value);
        });
    }
    // The step runs the menu's first frame, which loads the stored values, so anything a test
    // wants loaded must be written before this call.
    GraphicsSettingsMenu* MakeMenu() {
        auto* menu = AddMenu<GraphicsSettingsMenu>("Graphics");
        Step();
        return menu;
    }
    Engine::Slider* MakeSlider(float value) {
        auto* slider = GameObject::Create("Slider")->AddComponent<Engine::Slider>();
        // The limit is raised before the value is set, so that values such as 300.5 lie within the
        // slider's range.
        slider->SetMaxValue(2000.f);
        slider->SetValue(value);
        return slider;
    }

    std::vector<std::string> actions;
};

TEST_F(GraphicsSettingsMenuTest, StoredLimitsAreKeptWithinTheirBoundsAndAbsentOnesBecomeTwo) {
    // Each stored value lies outside its bounds: 50 is raised to the lowest shader level of 100,
    // 35 characters are cut to 20 and 12 cars to 10.
    KeyValueStore::SetInt("shaderLOD", 50);
    KeyValueStore::SetInt("maxNPCs", 35);
    KeyValueStore::SetInt("maxCars", 12);
    MakeMenu();
    EXPECT_EQ(GraphicsSettingsMenu::shaderQuality, 100);
    EXPECT_EQ(GraphicsSettingsMenu::maxNonCriticalNPCs, 20);
    EXPECT_EQ(GraphicsSettingsMenu::maxNonCriticalCars, 10);
    EXPECT_EQ(GraphicsSettingsMenu::nativeResolutionWidth, 1600);
    EXPECT_EQ(GraphicsSettingsMenu::nativeResolutionHeight, 900);

    KeyValueStore::DeleteAll();
    // Emptying the store does not touch the static values; they change with the next load.
    EXPECT_EQ(GraphicsSettingsMenu::maxNonCriticalNPCs, 20);
    session->LoadPreferences();
    EXPECT_EQ(GraphicsSettingsMenu::maxNonCriticalNPCs, 2);
    EXPECT_EQ(GraphicsSettingsMenu::maxNonCriticalCars, 2);
    EXPECT_EQ(GraphicsSettingsMenu::shaderQuality, 100) << "an absent shader level changes nothing";
}

TEST_F(GraphicsSettingsMenuTest, StoredFlagsLoadAndTheFrameCounterFollowsAtOnce) {
    auto* counter = GameObject::Create("FPS");
    session->SavePreference("displayFps", "0");
    session->SavePreference("displayAvatar", "0");
    // Added directly rather than through MakeMenu, whose step would run the first load before the
    // counter could be assigned.
    auto* menu = AddMenu<GraphicsSettingsMenu>("Graphics");
    menu->fpsCounter = counter;
    Step();
    EXPECT_FALSE(GraphicsSettingsMenu::displayFps);
    EXPECT_FALSE(GraphicsSettingsMenu::displayAvatar);
    EXPECT_FALSE(counter->activeSelf());
    menu->SetDisplayFps(true);
    EXPECT_TRUE(counter->activeSelf());
}

TEST_F(GraphicsSettingsMenuTest, SliderValuesAreRoundedHalvesToEvenAndLimited) {
    auto* menu = MakeMenu();
    struct Case {
        float value;
        std::int32_t shader, npcs, cars;
    };
    // Rounding comes before limiting. 2.5 becomes 2 and 3.5 becomes 4 for both counts, while the
    // shader level is raised to 100 in both rows. 300.5 becomes 300 for the shader level, and the
    // counts stop at 20 and 10.
    for (const Case& c : {Case{100.f, 100, 20, 10}, Case{99.6f, 100, 20, 10}, Case{300.5f, 300, 20, 10},
                          Case{2.5f, 100, 2, 2}, Case{3.5f, 100, 4, 4}}) {
        Engine::Slider* slider = MakeSlider(c.value);
        menu->SetShaderQuality(slider);
        menu->SetMaxNonCriticalNPCs(slider);
        menu->SetMaxNonCriticalCars(slider);
        EXPECT_EQ(GraphicsSettingsMenu::shaderQuality, c.shader) << c.value;
        EXPECT_EQ(GraphicsSettingsMenu::maxNonCriticalNPCs, c.npcs) << c.value;
        EXPECT_EQ(GraphicsSettingsMenu::maxNonCriticalCars, c.cars) << c.value;
    }
    // The cast picks the overload that takes a slider. A null one leaves the level at the 100 of
    // the last row.
    menu->SetShaderQuality(static_cast<Engine::Slider*>(nullptr));
    EXPECT_EQ(GraphicsSettingsMenu::shaderQuality, 100);
    EXPECT_EQ(Engine::RenderQuality::maximumShaderLod(), 100) << "applied to the renderer at once";
}

// The three requests are 0.4 seconds apart and each one restarts the wait. After the last, 45
// frames make 0.9 seconds and nothing has changed, although 1.7 seconds have passed since the
// first. Ten more frames reach 1.1 seconds, and 1600 by 900 is halved to 800 by 450.
TEST_F(GraphicsSettingsMenuTest, ABurstOfScaleChangesAppliesOnlyTheLastOneSecondAfterIt) {
    auto* menu = MakeMenu();
    menu->SetResolutionScale(0.9f);
    Step(20, 0.02f);
    menu->SetResolutionScale(0.8f);
    Step(20, 0.02f);
    menu->SetResolutionScale(0.5f);
    Step(45, 0.02f);
    EXPECT_EQ(Screen::width(), 1600) << "not before a full second";
    EXPECT_FALSE(KeyValueStore::HasKey("resolutionScale"));
    EXPECT_FALSE(Screen::fullScreen());
    Step(10, 0.02f);
    EXPECT_EQ(Screen::width(), 800);
    EXPECT_EQ(Screen::height(), 450);
    EXPECT_TRUE(Screen::fullScreen()) << "a chosen scale fills the display";
    EXPECT_FLOAT_EQ(KeyValueStore::GetFloat("resolutionScale"), 0.5f);
    EXPECT_FLOAT_EQ(GraphicsSettingsMenu::resolutionScale, 0.5f);
    // Two more seconds, in which an earlier request that was still waiting would apply and be
    // logged.
    Step(100, 0.02f);
    EXPECT_EQ(logs.Count("GraphicsSettingsMenu::DelayedSetResolutionScale::Setting resolution to scale 0.5"),
              1);
    EXPECT_EQ(logs.Count("GraphicsSettingsMenu::DelayedSetResolutionScale::Setting resolution to scale 0.9"),
              0);
    EXPECT_EQ(logs.Count("GraphicsSettingsMenu::DelayedSetResolutionScale::Setting resolution to scale 0.8"),
              0);

    // A stored scale is applied again at the next start, from the native size; halves round to even.
    Screen::SetSize(1001, 501);
    KeyValueStore::SetFloat("resolutionScale", 0.5f);
    AddMenu<GraphicsSettingsMenu>("Graphics again");
    Step(60, 0.02f);
    // Half of 1001 is 500.5 and half of 501 is 250.5; both go to the even neighbour, 500 and 250.
    EXPECT_EQ(Screen::width(), 500);
    EXPECT_EQ(Screen::height(), 250);

    menu->SetResolutionScale(0.f);
    // 1.2 seconds is longer than the wait, so a refused scale that had been queued all the same
    // would show in the size or in the store.
    Step(60, 0.02f);
    EXPECT_EQ(Screen::width(), 500);
    EXPECT_FLOAT_EQ(KeyValueStore::GetFloat("resolutionScale"), 0.5f);
    EXPECT_TRUE(logs.Contains("GraphicsSettingsMenu::SetResolutionScale::Refused a scale of 0."));
}

TEST_F(GraphicsSettingsMenuTest, OnlyASupportedResolutionIsChosenAndStored) {
    ScreenResolutions::SetSupported({{1280, 720}, {1920, 1080}});
    auto* menu = MakeMenu();
    // One index below and one above the two entries; neither may change the screen or write the
    // choice.
    for (std::int32_t ignored : {-1, 2})
        menu->SetResolution(ignored);
    EXPECT_EQ(Screen::width(), 1600);
    EXPECT_FALSE(KeyValueStore::HasKey("resolutionSelected"));
    menu->SetResolution(1);
    EXPECT_EQ(Screen::width(), 1920);
    EXPECT_EQ(Screen::height(), 1080);
    EXPECT_EQ(KeyValueStore::GetInt("resolutionSelected"), 1);
    EXPECT_EQ(GraphicsSettingsMenu::resolutionSelected, 1);
}

TEST_F(GraphicsSettingsMenuTest, OpeningHidesTheCameraAndClosingStoresEverySetting) {
    auto* camera = GameObject::Create("Fly-through camera");
    auto* menu = MakeMenu();
    menu->flyThroughCamera = camera;
    menu->open(false);
    EXPECT_FALSE(camera->activeSelf());
    EXPECT_TRUE(menu->isOpen);
    menu->SetDisplayPlayerAvatar(false);
    // The braced type picks the integer overload over the one that takes a slider.
    menu->SetShaderQuality(std::int32_t{600});
    menu->SetMaxNonCriticalNPCs(std::int32_t{7});
    menu->SetMaxNonCriticalCars(std::int32_t{3});
    // Closing writes to two places: the flags go to the session's preferences as "0" or "1", the
    // limits to the key-value store as integers. The frame counter flag was not changed here and
    // is written too.
    menu->close(true);
    EXPECT_EQ(session->GetPreference("displayAvatar"), "0");
    EXPECT_EQ(session->GetPreference("displayFps"), "1");
    EXPECT_EQ(KeyValueStore::GetInt("shaderLOD"), 600);
    EXPECT_EQ(KeyValueStore::GetInt("maxNPCs"), 7);
    EXPECT_EQ(KeyValueStore::GetInt("maxCars"), 3);
}

TEST_F(GraphicsSettingsMenuTest, AQualityLevelIsStoredAndLoggedByNameAndOnlyLoadedInTheReload) {
    auto* quality = AddMenu<GraphicsQualitySettingsMenu>("Quality");
    // The names give both the text of the logged action and the number of levels, so valid indices
    // run from 0 to 2.
    quality->qualityLevelNames = {"Low", "Medium", "High"};
    KeyValueStore::SetInt("GraphicsQualitySettings", 1);
    Step();
    EXPECT_EQ(GraphicsQualitySettingsMenu::qualityLevel, 0) << "nothing is loaded at start";
    session->LoadPreferences();
    EXPECT_EQ(GraphicsQualitySettingsMenu::qualityLevel, 1);
    EXPECT_EQ(Engine::RenderQuality::level(), 1) << "the renderer follows the loaded level";

    // One call updates the static level, the renderer, the store and the action log together.
    quality->SetGraphicsQuality(2);
    EXPECT_EQ(GraphicsQualitySettingsMenu::qualityLevel, 2);
    EXPECT_EQ(Engine::RenderQuality::level(), 2);
    EXPECT_EQ(KeyValueStore::GetInt("GraphicsQualitySettings"), 2);
    EXPECT_EQ(actions, std::vector<std::string>{"selected quality settings: High"});

    // 3 is one past the last level and is refused with a message. The stored -1 is then passed
    // over by the reload, so level 2 stays and no second action is logged.
    quality->SetGraphicsQuality(3);
    KeyValueStore::SetInt("GraphicsQualitySettings", -1);
    session->LoadPreferences();
    EXPECT_EQ(GraphicsQualitySettingsMenu::qualityLevel, 2);
    EXPECT_EQ(actions.size(), 1u);
    EXPECT_TRUE(logs.Contains(
        "GraphicsQualitySettingsMenu::SetGraphicsQuality::There is no quality level 3 among the 3 levels."));
}

TEST_F(GraphicsSettingsMenuTest, TheResolutionListShowsEverySupportedSizeWithTheChosenOneSelected) {
    ScreenResolutions::SetSupported({{1280, 720}, {1920, 1080}, {2560, 1440}});
    // Chosen before the list is shown, because the list picks its selected entry while it is being
    // filled.
    GraphicsSettingsMenu::resolutionSelected = 2;
    auto* object = GameObject::Create("Resolution");
    object->SetActive(false);
    auto* list = object->AddComponent<Engine::Dropdown>();
    object->AddComponent<ResolutionDropdown>();
    int changes = 0;
    // Listening starts before the object is activated, so a change raised while the list is filled
    // would be counted.
    list->onValueChanged.AddListener([&](int) { ++changes; });
    object->SetActive(true);
    ASSERT_EQ(list->options.size(), 3u);
    EXPECT_EQ(list->options[1].text, "1920 * 1080");
    EXPECT_EQ(list->value(), 2);
    EXPECT_EQ(changes, 0) << "showing the list applies no resolution";

    ScreenResolutions::SetSupported({{800, 600}});
    object->SetActive(false);
    object->SetActive(true);
    ASSERT_EQ(list->options.size(), 1u) << "rebuilt on every show";

    // This object is active from the start, so the missing dropdown is reported as soon as the
    // component is added, without a frame.
    GameObject::Create("Bare")->AddComponent<ResolutionDropdown>();
    EXPECT_TRUE(
        logs.Contains("ResolutionDropdown::Awake::Bare has no Dropdown component.", Engine::LogLevel::Error));
}

TEST_F(GraphicsSettingsMenuTest, TheCarLimitReachesTheTrafficAtOnceAndAfterTheFirstFrameOfAScene) {
    auto* traffic = GameObject::Create("Traffic")->AddComponent<FakeTraffic>();
    KeyValueStore::SetInt("maxCars", 12);
    auto* menu = MakeMenu();
    // The stored 12 has been limited to 10 before it is handed over, and both counts receive the
    // same number.
    EXPECT_EQ(traffic->total, 10);
    EXPECT_EQ(traffic->current, 10);

    menu->SetMaxNonCriticalCars(std::int32_t{4});
    // Cleared after the menu has passed on its 4, so that whatever arrives next can only come from
    // the component added below.
    traffic->total = traffic->current = -1;
    GameObject::Create("Street")->AddComponent<GetMaxCarsSetting>();
    // Adding the component hands nothing over yet; the limit arrives once the frame has run.
    EXPECT_EQ(traffic->total, -1);
    Step();
    EXPECT_EQ(traffic->total, 4);
    EXPECT_EQ(traffic->current, 4);

    // A spawner on an inactive object counts as none, so the limit is reported as not applied.
    traffic->gameObject().SetActive(false);
    GameObject::Create("Quiet street")->AddComponent<GetMaxCarsSetting>();
    Step();
    EXPECT_TRUE(
        logs.Contains("GetMaxCarsSetting::HandOverAtEndOfFrame::No traffic spawner in the scene of Quiet "
                      "street; the car limit is not applied."));
}

} // namespace
