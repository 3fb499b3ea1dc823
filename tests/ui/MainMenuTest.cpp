/*
 * Exercises the main menu and the menus and entries around it: who sees the sign-in entries, when
 * the menu may close, how the spawn point is found and how submenus open and lead back. Most tests
 * build a small scene by hand, creating objects inactive so that components wake with their fields
 * set; the last one uses the shipped template. Menus open over several frames, so RunUntil steps
 * the world until a condition holds. Global references such as the session manager and scenario
 * decide much of what is shown.
 */
#include "ui/MainMenu.h"
#include "core/Globals.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Template.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/input/Clipboard.h"
#include "engine/input/InputInjector.h"
#include "engine/ui/BaseEventData.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "online/CurrentVersionRequest.h"
#include "online/SessionManager.h"
#include "scenario/Scenario.h"
#include "support/EngineTest.h"
#include "ui/Calyra/LoginButtonActivator.h"
#include "ui/Calyra/LogoutButtonActivator.h"
#include "ui/Calyra/MainMenu.h"
#include "ui/Calyra/UpdateSimActivator.h"
#include "ui/EnterKeyEvent.h"
#include "ui/EventLogMenu.h"
#include "ui/MenuActivator.h"
#include "ui/NewVersionMenu.h"
#include "world/SpawnManager.h"

#include <functional>
#include <string>
#include <vector>

using namespace Velmora;
using Engine::GameObject;

namespace {

// Stands in for the editor's new-scenario menu, which the main menu reaches by class name only.
class NewScenarioMenu : public Menu {
public:
    // Starts as true so that the test can see the main menu switch it off.
    bool cloneMode = true;
};

// The main menu cannot know this type, so it has to find the class and set cloneMode through what
// is registered here. Without the field entry the flag would stay true.
ENGINE_REGISTER_TYPE(NewScenarioMenu, Velmora::Menu, "Testing.NewScenarioMenu") {
    type.Field("cloneMode", &NewScenarioMenu::cloneMode);
}

class MainMenuTest : public Testing::EngineTest {
protected:
    ~MainMenuTest() override { world.reset(); }

    // Runs frames until `done` or a generous bound of seconds.
    void RunUntil(const std::function<bool()>& done, float seconds = 5.f) {
        // The condition is tested before each frame, so nothing runs if it already holds. With the
        // default of 5 seconds this stops after about 150 frames and reports no failure, so
        // callers must check the state themselves.
        for (float t = 0; t < seconds && !done(); t += 1.f / 30.f)
            Step(1, 1.f / 30.f);
    }

    // The edition's main menu on its own object, with a canvas animated as the shipped menus are.
    Calyra::MainMenu* MakeEditionMenu() {
        auto* holder = GameObject::Create("Main Menu");
        holder->SetActive(false);
        auto* canvas = GameObject::Create("Canvas", &holder->transform());
        // The canvas starts hidden, so the menu begins closed and has to be opened by the test.
        canvas->SetActive(false);
        auto* menu = holder->AddComponent<Calyra::MainMenu>();
        menu->canvasUI = canvas;
        holder->SetActive(true);
        return menu;
    }
};

TEST_F(MainMenuTest, TheSignInAndSignOutEntriesFollowWhoIsSignedInEachTimeTheMenuShows) {
    auto* managers = GameObject::Create("Managers");
    auto* session = managers->AddComponent<SessionManager>();
    Globals::sessionManager = session;

    auto* buttons = GameObject::Create("Buttons");
    buttons->SetActive(false);
    auto* login = GameObject::Create("Sign In", &buttons->transform());
    login->AddComponent<Calyra::LoginButtonActivator>();
    GameObject::Create("Label", &buttons->transform()); // no node: skipped
    auto* logout = GameObject::Create("Sign Out", &buttons->transform());
    logout->AddComponent<Calyra::LogoutButtonActivator>();
    auto* activator = buttons->AddComponent<MenuActivator>();

    buttons->SetActive(true);
    // The label between the two entries carries no activator, so two of the three children are
    // collected.
    ASSERT_EQ(activator->children.size(), 2u);
    EXPECT_TRUE(login->activeSelf());
    EXPECT_FALSE(logout->activeSelf());

    buttons->SetActive(false);
    // The name changes while the buttons are hidden. The entries are decided afresh at the next
    // activation, not kept from the first.
    session->username = "ada";
    buttons->SetActive(true);
    EXPECT_FALSE(login->activeSelf());
    EXPECT_TRUE(logout->activeSelf());

    // Without a session manager nobody counts as signed in.
    buttons->SetActive(false);
    Globals::sessionManager.Reset();
    buttons->SetActive(true);
    EXPECT_TRUE(login->activeSelf());
    EXPECT_FALSE(logout->activeSelf());
}

TEST_F(MainMenuTest, TheCloseButtonBehindTheMenuClosesItOnlyOnceTheScenarioIsReady) {
    auto* holder = GameObject::Create("Main Menu");
    holder->SetActive(false);
    auto* closeBehind =
        GameObject::Create("Close Behind", &holder->transform())->AddComponent<Engine::Button>();
    auto* menu = holder->AddComponent<MainMenu>();
    menu->invisibleCloseButton = closeBehind;
    holder->SetActive(true); // wakes with its fields set, as scene data does
    Step();
    auto* scenario = GameObject::Create("Scenario")->AddComponent<Scenario>();
    Globals::scenario = scenario;

    // The scenario exists but is not ready, so the click that follows must leave the menu open.
    menu->open(false);
    closeBehind->onClick.Invoke();
    EXPECT_TRUE(menu->isOpen);

    scenario->ready = true;
    closeBehind->onClick.Invoke();
    EXPECT_FALSE(menu->isOpen);
    // Closing does not clear the static reference, so other menus can still find their way back to
    // this one.
    EXPECT_EQ(Menu::mainMenu.Get(), menu);
}

TEST_F(MainMenuTest, TheSubmitKeyFiresTheFormActionOnlyWhileItsElementIsSelected) {
    auto* field = GameObject::Create("Password")->AddComponent<EnterKeyEvent>();
    int fired = 0;
    field->e.AddListener([&fired] { ++fired; });
    Engine::BaseEventData event;

    // Press and release each get a frame of their own, so the next call is seen as a new key press
    // and not as one long hold.
    const auto pressSubmit = [this] {
        Engine::InputInjector::PressKey("return");
        Step();
        Engine::InputInjector::ReleaseKey("return");
        Step();
    };
    pressSubmit();
    EXPECT_EQ(fired, 0);

    // The selection handlers are called directly, so the test needs no event system and the
    // event's contents do not matter.
    field->OnSelect(event);
    pressSubmit();
    EXPECT_EQ(fired, 1);

    field->OnDeselect(event);
    pressSubmit();
    EXPECT_EQ(fired, 1);
}

TEST_F(MainMenuTest, TheUpdateEntryShowsOnlyOnceTheVersionCheckFoundANewerBuild) {
    auto* versions = GameObject::Create("New Version Menu")->AddComponent<NewVersionMenu>();
    auto* entry = GameObject::Create("Update Available")->AddComponent<Calyra::UpdateSimActivator>();
    const auto shown = [&] {
        // A previous call may have hidden the entry, so it is switched on first; afterwards only
        // Activated decides whether it stays visible.
        entry->gameObject().SetActive(true);
        entry->Activated();
        return entry->gameObject().activeSelf();
    };

    EXPECT_FALSE(shown()) << "no menu";
    entry->menu = versions;
    EXPECT_FALSE(shown()) << "no version check sent";
    versions->currentVersionRequest = CurrentVersionRequest::Create("http://127.0.0.1:9/api/", 7, "Android");
    EXPECT_FALSE(shown()) << "no newer build";
    // The flag is set by hand, so the test does not depend on an answer from a server. It is the
    // last of three conditions, after a menu and a version check, and each one missing hides the
    // entry.
    versions->currentVersionRequest->newVersionAvailable = true;
    EXPECT_TRUE(shown());
}

TEST_F(MainMenuTest, EachLoadedSceneIsSearchedForTheSpectatorSpawnPointUntilOneIsFound) {
    Calyra::MainMenu* menu = MakeEditionMenu();
    Engine::Scene& scene = Engine::SceneManager::GetActiveScene();
    const std::string missing = "MainMenu::No 'Spectator Spawn Point' object found in this scene (" +
                                scene.name() + "). Cannot spawn player.";

    // The event is raised by hand with the active scene, which stands for a scene load without
    // really loading one.
    Engine::SceneManager::sceneLoaded().Invoke(scene);
    EXPECT_FALSE(logs.Contains(missing)) << "a scene where nobody spawns needs no spawn point";

    // A spawn manager is what makes a scene need a spawn point. From here on, its absence is
    // logged, though only as information.
    GameObject::Create("Spawn Manager")->AddComponent<Velmora::SpawnManager>();
    Engine::SceneManager::sceneLoaded().Invoke(scene);
    EXPECT_TRUE(logs.Contains(missing, Engine::LogLevel::Info));
    EXPECT_EQ(menu->SpawnPoint(), nullptr);

    auto* spawn = GameObject::Create("Spectator Spawn Point");
    Engine::SceneManager::sceneLoaded().Invoke(scene);
    EXPECT_EQ(menu->SpawnPoint(), spawn);

    // Kept while it exists; once it has gone with its scene, the next scene is searched again.
    auto* next = GameObject::Create("Spectator Spawn Point");
    Engine::SceneManager::sceneLoaded().Invoke(scene);
    EXPECT_EQ(menu->SpawnPoint(), spawn);
    // Destroyed at once and not at the end of a frame, so the search that follows finds the second
    // object of the same name.
    Engine::Object::DestroyImmediate(spawn);
    Engine::SceneManager::sceneLoaded().Invoke(scene);
    EXPECT_EQ(menu->SpawnPoint(), next);
}

TEST_F(MainMenuTest, CreatingANewScenarioOpensTheNewScenarioMenuForAFreshScenario) {
    Calyra::MainMenu* menu = MakeEditionMenu();
    Step();
    menu->open(false);

    // Without the editor's menu on the object the request is reported and the main menu stays.
    menu->CreateNewScenario();
    EXPECT_TRUE(
        logs.Contains("Menu::openSubMenu::Submenu script (NewScenarioMenu) is not present on the same "
                      "object as the parent menu script (Calyra.MainMenu).",
                      Engine::LogLevel::Error));

    // A submenu is looked up on the main menu's own object, so the component is added there and
    // not on an object of its own.
    auto* creator = menu->gameObject().AddComponent<NewScenarioMenu>();
    auto* canvas = GameObject::Create("New Scenario Canvas", &menu->transform());
    canvas->SetActive(false);
    creator->canvasUI = canvas;
    menu->CreateNewScenario();
    // The flag is already cleared before any frame runs, while opening takes several frames and
    // has to be waited for.
    EXPECT_FALSE(creator->cloneMode);
    RunUntil([&] { return creator->isOpen; });
    EXPECT_TRUE(creator->isOpen);
    // The new menu remembers where it was opened from, which gives it a menu to go back to.
    EXPECT_EQ(creator->lastMenu.Get(), menu);
}

// The shipped main menu: its entries reach their menus, and the event log lists what has happened.
TEST_F(MainMenuTest, TheShippedMainMenuOpensItsMenusAndQuits) {
    const Engine::Template* stored = Engine::Template::Find("Main Menu");
    ASSERT_NE(stored, nullptr);
    GameObject* root = Engine::Object::Instantiate(*stored);
    Step();
    auto* menu = root->GetComponent<Calyra::MainMenu>();
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(Menu::mainMenu.Get(), menu);
    EXPECT_NE(menu->EditScenarioButton.Get(), nullptr);

    menu->open(false);
    Engine::Transform& buttons = *menu->canvasUI->transform().Find("Panel/Buttons");
    const auto entry = [&](const char* name) { return &buttons.Find(name)->gameObject(); };
    // Nobody has signed in and no newer build was found, so of these three entries only Sign In is
    // visible.
    EXPECT_TRUE(entry("Sign In")->activeSelf());
    EXPECT_FALSE(entry("Sign Out")->activeSelf());
    EXPECT_FALSE(entry("Update Available")->activeSelf());

    // The events are set before the log is opened, because its rows are built from them then. The
    // second one, with value 2.5, becomes the row "npc1.anger = 2.5".
    Scenario::usedEvents = {{"door.open", 0.f}, {"npc1.anger", 2.5f}};
    entry("Event Log")->GetComponent<Engine::Button>()->onClick.Invoke();
    // Passing true includes inactive objects, which is needed because the event log may still be
    // hidden here.
    auto* eventLog = root->GetComponentInChildren<EventLogMenu>(true);
    ASSERT_NE(eventLog, nullptr);
    RunUntil([&] { return eventLog->isOpen; });
    ASSERT_TRUE(eventLog->isOpen);
    Engine::Transform& rows = *eventLog->canvasUI->transform().Find("Panel/Events/Viewport/Content");
    ASSERT_EQ(rows.childCount(), 2);
    EXPECT_EQ(rows.GetChild(1)->GetComponentInChildren<Engine::Text>()->text, "npc1.anger = 2.5");
    // Clicking a row copies its text to the clipboard exactly as shown.
    rows.GetChild(1)->GetComponent<Engine::Button>()->onClick.Invoke();
    EXPECT_EQ(Engine::Clipboard::GetText(), "npc1.anger = 2.5");

    eventLog->canvasUI->transform().Find("Panel/Back")->GetComponent<Engine::Button>()->onClick.Invoke();
    // Going back also takes frames: the main menu counts as open only after the change between the
    // two menus has run.
    RunUntil([&] { return menu->isOpen; });
    EXPECT_TRUE(menu->isOpen);

    // Quitting only raises a flag that can be read back, so the test itself runs on to its end.
    entry("Quit")->GetComponent<Engine::Button>()->onClick.Invoke();
    EXPECT_TRUE(Engine::Application::isQuitting());
}

} // namespace
