#include "ui/MainMenu.h"
#include "core/Globals.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/input/InputInjector.h"
#include "engine/ui/BaseEventData.h"
#include "engine/ui/Button.h"
#include "online/SessionManager.h"
#include "scenario/Scenario.h"
#include "support/EngineTest.h"
#include "ui/EnterKeyEvent.h"
#include "ui/LoginButtonActivator.h"
#include "ui/LogoutButtonActivator.h"
#include "ui/MenuActivator.h"

using namespace Velmora;
using Engine::GameObject;

namespace {

class MainMenuTest : public Testing::EngineTest {
protected:
    ~MainMenuTest() override { world.reset(); }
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
    ASSERT_EQ(activator->children.size(), 2u);
    EXPECT_TRUE(login->activeSelf());
    EXPECT_FALSE(logout->activeSelf());

    buttons->SetActive(false);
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

    menu->open(false);
    closeBehind->onClick.Invoke();
    EXPECT_TRUE(menu->isOpen);

    scenario->ready = true;
    closeBehind->onClick.Invoke();
    EXPECT_FALSE(menu->isOpen);
    EXPECT_EQ(Menu::mainMenu.Get(), menu);
}

TEST_F(MainMenuTest, TheSubmitKeyFiresTheFormActionOnlyWhileItsElementIsSelected) {
    auto* field = GameObject::Create("Password")->AddComponent<EnterKeyEvent>();
    int fired = 0;
    field->e.AddListener([&fired] { ++fired; });
    Engine::BaseEventData event;

    const auto pressSubmit = [this] {
        Engine::InputInjector::PressKey("return");
        Step();
        Engine::InputInjector::ReleaseKey("return");
        Step();
    };
    pressSubmit();
    EXPECT_EQ(fired, 0);

    field->OnSelect(event);
    pressSubmit();
    EXPECT_EQ(fired, 1);

    field->OnDeselect(event);
    pressSubmit();
    EXPECT_EQ(fired, 1);
}

} // namespace
