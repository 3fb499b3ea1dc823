/*
 * Drives menus through opening, closing and handing over to sub-menus, and checks the shared state
 * they leave behind: the current menu, pointing into the world and the cursor. The fixture puts
 * the menus on one object, gives them hidden canvases and records session actions through a sink.
 * A closing menu gives up isOpen at once, but its canvas stays until the closing animation ends,
 * and a queued sub-menu opens after that. Tests therefore step frames until a condition holds and
 * then check it.
 */
#include "core/SessionActions.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/input/Cursor.h"
#include "support/EngineTest.h"
#include "ui/ControlSettingsMenu.h"
#include "ui/HUD.h"
#include "ui/Menu.h"
#include "ui/ContextMenu.h"

#include <gmock/gmock.h>

using namespace Velmora;
using Engine::GameObject;
using ::testing::ElementsAre;

namespace {

class MenuTest : public Testing::EngineTest {
protected:
    MenuTest() {
        SessionActions::SetSink([this](const std::string& action, const std::string& value) {
            actions.push_back(action + " " + value);
        });
        menus = GameObject::Create("Main Menu");
    }
    // The world goes first: menus still log while it tears down.
    ~MenuTest() override { world.reset(); }

    // A menu with its own canvas, animated by the shipped menu controller unless told otherwise.
    template <typename T = Menu> T* MakeMenu(const std::string& name, bool animated = true) {
        // The menus share one object because openSubMenu by class name looks for its target beside
        // the parent menu. The heading matters too: it is the name that prefixes the menu's log
        // lines.
        auto* menu = menus->AddComponent<T>();
        menu->heading.text = name;
        auto* canvas = GameObject::Create(name + " Canvas", &menus->transform());
        canvas->SetActive(false);
        if (animated) {
            auto* animator = canvas->AddComponent<Engine::Animator>();
            animator->updateMode = Engine::AnimatorUpdateMode::UnscaledTime;
            animator->SetControllerName("Menu");
        }
        menu->canvasUI = canvas;
        return menu;
    }

    // Gives the menu's canvas an animation that never passes through "Closed".
    static bool NeverFinishClosing(Menu& menu) {
        // Both triggers exist, so setting them is accepted, but no transition leads out of the
        // looping state. Closing can then end only by the menu's own time limit.
        auto stuck = Engine::AnimatorController::Parse(R"(<animatorController>
        <parameters><trigger name="Open"/><trigger name="Closed"/></parameters>
        <layer name="Base" default="Idle"><state name="Idle" length="1" loop="true"/></layer>
      </animatorController>)",
                                                       "Stuck");
        if (!stuck) return false;
        menu.canvasUI->GetComponent<Engine::Animator>()->SetController(stuck);
        return true;
    }

    // Runs frames until `done` or a generous bound of seconds.
    void RunUntil(const std::function<bool()>& done, float seconds = 5.f) {
        // The condition is tested before each step, so one that already holds runs no frames.
        // Running out of time, about 150 frames by default, is not reported; callers must check
        // the condition again afterwards.
        for (float t = 0; t < seconds && !done(); t += 1.f / 30.f) Step(1, 1.f / 30.f);
    }

    GameObject* menus = nullptr;
    // A member of this fixture, so it would be destroyed before the base's members; resetting the
    // world in the destructor keeps it alive for the sink's last calls.
    std::vector<std::string> actions;
};

TEST_F(MenuTest, SubMenuOpensAfterTheClosingAnimationAndGoingBackReopensTheFirst) {
    auto* a = MakeMenu("A");
    auto* b = MakeMenu("B");
    Step();
    a->open(true);
    EXPECT_EQ(Menu::currentlyOpen.Get(), a);
    EXPECT_TRUE(a->canvasUI->activeSelf());
    Step(10, 1.f / 30.f);

    a->openSubMenu(b);
    EXPECT_FALSE(a->isOpen);
    EXPECT_TRUE(a->canvasUI->activeSelf()) << "the canvas plays its closing animation first";
    EXPECT_EQ(Menu::currentlyOpen.Get(), a) << "A stays current until the sub-menu opens";
    EXPECT_FALSE(b->isOpen);
    RunUntil([&] { return b->isOpen; });
    EXPECT_TRUE(b->isOpen);
    EXPECT_FALSE(a->canvasUI->activeSelf());
    EXPECT_EQ(Menu::currentlyOpen.Get(), b);
    EXPECT_EQ(b->lastMenu.Get(), a);

    b->openLastMenu();
    RunUntil([&] { return a->isOpen; });
    EXPECT_TRUE(a->isOpen);
    EXPECT_FALSE(b->isOpen);
    EXPECT_TRUE(logs.Contains("opening submenu B"));
    // Entries carry the class, not the heading, so A and B look alike: A opens, A closes, B opens,
    // B closes, A opens.
    EXPECT_THAT(actions, ElementsAre("opened menu Velmora.Menu", "closed menu Velmora.Menu", "opened menu Velmora.Menu",
                                     "closed menu Velmora.Menu", "opened menu Velmora.Menu"));
}

TEST_F(MenuTest, ClosingTheLastMenuReturnsPointingAndCursorToTheWorld) {
    auto* a = MakeMenu("A");
    ControlSettingsMenu::gamerControls = true;
    Step();
    a->open(true);
    EXPECT_FALSE(ContextMenu::casting);
    EXPECT_TRUE(Engine::Cursor::visible());
    EXPECT_EQ(Engine::Cursor::lockState(), Engine::CursorLockMode::Confined);
    a->lastMenu = a;
    a->openLastMenu(); // its own last menu: closes and opens nothing
    // Current menu, pointing and cursor change within the call, while the canvas is still playing
    // its closing animation. With gamerControls on, the cursor goes back to hidden and locked.
    EXPECT_EQ(Menu::currentlyOpen.Get(), nullptr);
    EXPECT_TRUE(ContextMenu::casting);
    EXPECT_FALSE(Engine::Cursor::visible());
    EXPECT_EQ(Engine::Cursor::lockState(), Engine::CursorLockMode::Locked);
    RunUntil([&] { return !a->canvasUI->activeSelf(); });
    EXPECT_FALSE(a->isOpen);
    EXPECT_FALSE(a->canvasUI->activeSelf());
}

TEST_F(MenuTest, ImmediateCloseAndCloseAllMenus) {
    auto* a = MakeMenu("A");
    auto* b = MakeMenu("B");
    Step();
    a->open(true);
    a->close(false, true);
    EXPECT_FALSE(a->canvasUI->activeSelf());
    // Expected although A's canvas has an Animator: an immediate close takes the same instant path
    // and logs the same line.
    EXPECT_TRUE(logs.Contains("A Canvas::close::No Animator component to close with. Closing instantly instead."));

    a->open(true);
    a->openSubMenu(b);
    RunUntil([&] { return b->isOpen; });
    Menu::closeAllMenus();
    EXPECT_FALSE(a->isOpen);
    EXPECT_FALSE(b->isOpen);
    EXPECT_FALSE(b->canvasUI->activeSelf());
    EXPECT_EQ(Menu::currentlyOpen.Get(), nullptr);
}

TEST_F(MenuTest, ACanvasWhoseAnimationNeverEndsStillClosesAndThePendingMenuAppears) {
    auto* a = MakeMenu("A");
    auto* b = MakeMenu("B");
    ASSERT_TRUE(NeverFinishClosing(*a));
    Step();
    a->open(true);
    a->openSubMenu(b);
    // Together with the wait below this brackets the time limit: the canvas must last longer than
    // one second, and B must be open within about six.
    Step(30, 1.f / 30.f);
    EXPECT_TRUE(a->canvasUI->activeSelf()) << "still waiting after a second";
    RunUntil([&] { return b->isOpen; }, 5.f);
    EXPECT_TRUE(b->isOpen);
    EXPECT_FALSE(a->canvasUI->activeSelf());
}

// Reopened while its canvas still waits for the closing animation (here one that never ends): the
// old close neither hides it later nor opens the sub-menu it had queued.
TEST_F(MenuTest, AMenuReopenedWhileClosingStaysShownAndCurrent) {
    auto* a = MakeMenu("A");
    auto* b = MakeMenu("B");
    ASSERT_TRUE(NeverFinishClosing(*a));
    Step();
    a->open(true);
    a->openSubMenu(b);
    Step(5, 1.f / 30.f);
    a->open(true);
    // Six seconds is beyond the time limit the previous test allows, so a leftover close would
    // have hidden A or opened B by now.
    Step(6 * 30, 1.f / 30.f);
    EXPECT_TRUE(a->isOpen);
    EXPECT_TRUE(a->canvasUI->activeSelf());
    EXPECT_EQ(Menu::currentlyOpen.Get(), a);
    EXPECT_FALSE(b->isOpen);
}

TEST_F(MenuTest, AMenuWithoutCanvasOpensItsPendingMenuOnce) {
    auto* a = menus->AddComponent<Menu>();
    a->heading.text = "Bare";
    auto* b = MakeMenu("B");
    Step();
    a->open(true);
    a->openSubMenu(b);
    // No step is needed: without a canvas there is no animation to wait for, so the sub-menu opens
    // inside openSubMenu.
    EXPECT_TRUE(b->isOpen);
    EXPECT_TRUE(logs.Contains("Bare::close::No canvasUI present. Using old UI system. This is bad."));
    b->close(false, true);
    a->open(true);
    a->close(false, false);
    EXPECT_FALSE(b->isOpen) << "the sub-menu is not reopened by a later close";
}

TEST_F(MenuTest, HudsNeverBecomeCurrentNorTouchTheCursor) {
    auto* a = MakeMenu("A");
    auto* hud = MakeMenu<HUD>("Hud", false);
    Step();
    a->open(true);
    // Opening A has made the cursor visible. Hiding it by hand means that a HUD which updated the
    // cursor would show up in the check below.
    Engine::Cursor::SetVisible(false);
    hud->open(true);
    EXPECT_TRUE(hud->isOpen);
    EXPECT_TRUE(hud->canvasUI->activeSelf());
    EXPECT_EQ(Menu::currentlyOpen.Get(), a);
    EXPECT_FALSE(Engine::Cursor::visible());
    EXPECT_TRUE(hud->ignoreInCount);
    hud->close(true);
    EXPECT_FALSE(hud->canvasUI->activeSelf());
    // Closing the HUD adds no entry here, and its canvas goes without a frame passing because it
    // has no Animator.
    EXPECT_THAT(actions, ElementsAre("opened menu Velmora.Menu", "opened HUD Velmora.HUD"));
}

TEST_F(MenuTest, OpeningTwiceOrWhileNotOpenable) {
    auto* a = MakeMenu("A");
    Step();
    a->open(true);
    a->open(true);
    EXPECT_TRUE(logs.Contains("A::open::Was already open."));
    a->close(false, true);
    a->setOpenable(false);
    ContextMenu::casting = true;
    a->open(true);
    EXPECT_FALSE(a->isOpen);
    EXPECT_FALSE(ContextMenu::casting) << "pointing is switched off even when the menu can't open";
    EXPECT_EQ(Menu::currentlyOpen.Get(), nullptr);
}

TEST_F(MenuTest, SubMenusByClassNameAndMissingOnes) {
    auto* a = MakeMenu("A");
    MakeMenu<HUD>("Hud", false);
    Step();
    a->open(true);
    // Both failed lookups leave A open, since the target is checked before anything closes. The
    // last call finds the HUD by its bare class name, and A closes at once.
    a->openSubMenu(static_cast<Menu*>(nullptr));
    EXPECT_TRUE(logs.Contains("Menu::openSubMenu::Submenu does not exist?", Engine::LogLevel::Error));
    a->openSubMenu(std::string_view("Velmora.MainMenu"));
    EXPECT_TRUE(logs.Contains(
        "Menu::openSubMenu::Submenu script (Velmora.MainMenu) is not present on the same object "
        "as the parent menu script (Velmora.Menu)."));
    EXPECT_TRUE(a->isOpen);
    a->openSubMenu(std::string_view("HUD"));
    EXPECT_FALSE(a->isOpen);
}

} // namespace
