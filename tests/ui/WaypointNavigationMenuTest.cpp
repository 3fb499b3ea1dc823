/*
 * Checks how the navigation menu switches between the first-person view and an overhead camera,
 * and how a tap in the overhead view makes the player walk. The fixture builds the room, both
 * cameras and the avatar, then instantiates the menu. SceneLoaded makes the menu look for the
 * overhead camera, and simpleMenu records that there is none. After that, open and close move the
 * main camera, the canvas and the walker between the two views.
 */
#include "ui/WaypointNavigationMenu.h"

#include "core/Globals.h"
#include "core/UserSettings.h"
#include "engine/core/Camera.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Template.h"
#include "engine/core/Transform.h"
#include "engine/navigation/NavMesh.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/physics/BoxCollider.h"
#include "engine/ui/Canvas.h"
#include "support/EngineTest.h"
#include "support/NavGeometry.h"
#include "ui/SimMainMenuSingleton.h"
#include "world/NavMenuCameraController.h"
#include "world/PlayerManager.h"
#include "world/PlayerWalker.h"

#include <glm/geometric.hpp>

using namespace Engine;
using Velmora::PlayerWalker;
using Velmora::WaypointNavigationMenu;

namespace {

// A 20 m room on the overhead floor layer, the first-person camera, the overhead "NavMenu Camera"
// and the player's avatar with its walker, under the shipped navigation menu.
class WaypointNavigationMenuTest : public Testing::EngineTest {
protected:
    WaypointNavigationMenuTest() {
        // A static setting that another test turns on. It is reset here so that the order of the
        // tests doesn't matter.
        Velmora::UserSettings::gamerControls = false;
        NavMeshSources room;
        Testing::AddFloor(room.walkable, -10, -10, 10, 10);
        // Load reports problems as text, and an empty string means success.
        EXPECT_EQ(NavMesh::Load("Room", room), "");
        GameObject* floor = GameObject::Create("Floor");
        floor->tag = "Floor";
        floor->layer = PlayerWalker::overheadFloorLayer;
        // A box 0.1 m thick centred at -0.05 m has its top at y = 0, the height at which the
        // avatar stands.
        floor->transform().SetPosition({0, -0.05f, 0});
        floor->transform().localScale = {20, 0.1f, 20};
        floor->AddComponent<BoxCollider>();

        firstPerson = Camera("Main Camera", {0, 1.7f, -9}, {0, 0, 0});
        overhead = Camera("NavMenu Camera", {0, 14, 0}, {90, 0, 0});
        // Both cameras carry the MainCamera tag, so which one is enabled decides what
        // Camera::main() returns. The overhead one has to start disabled for the tests to begin in
        // first person.
        overhead->SetEnabled(false);
        overhead->gameObject().AddComponent<Velmora::NavMenuCameraController>()->SetEnabled(false);

        auto* player = GameObject::Create("Managers")->AddComponent<Velmora::PlayerManager>();
        GameObject* avatar = GameObject::Create("PlayerAvatar");
        avatar->transform().SetPosition({0, 0, -8});
        avatar->AddComponent<NavMeshAgent>();
        walker = avatar->AddComponent<PlayerWalker>();
        player->avatar = avatar;

        Object::Instantiate(*Template::Find("Fader"));
        menu = Object::Instantiate(*Template::Find("Waypoint Navigation Menu"))->GetComponent<WaypointNavigationMenu>();
        Step();
    }

    static Engine::Camera* Camera(const std::string& name, const Vector3& at, const Vector3& euler) {
        GameObject* object = GameObject::Create(name);
        object->tag = "MainCamera";
        object->transform().SetPositionAndRotation(at, EulerRotation(euler));
        return object->AddComponent<Engine::Camera>();
    }

    // The engine's notice of a loaded scene, and the two frames the menu waits before it looks.
    void SceneLoaded() {
        SceneManager::sceneLoaded().Invoke(SceneManager::GetActiveScene());
        Step(3);
    }

    // One tap where the current main camera sees `point`.
    void TapAt(const Vector3& point) {
        // The point is projected with whichever camera is main at this moment, so a tap after open
        // goes through the overhead view. The depth is dropped because a tap has only screen
        // coordinates.
        const Vector3 screen = Engine::Camera::main()->WorldToScreenPoint(point);
        walker->DoSimpleControlMovement(true, {screen.x, screen.y, 0});
    }

    Vector3 AvatarAt() const { return walker->transform().position(); }

    Engine::Camera* firstPerson = nullptr;
    Engine::Camera* overhead = nullptr;
    PlayerWalker* walker = nullptr;
    WaypointNavigationMenu* menu = nullptr;
};

TEST_F(WaypointNavigationMenuTest, TheOverheadViewWalksToATappedFloorAndClosingStopsTheWalk) {
    SceneLoaded();
    ASSERT_FALSE(menu->simpleMenu);
    menu->open(false);
    Step();
    EXPECT_EQ(Engine::Camera::main(), overhead) << "taps are cast from the overhead camera";
    EXPECT_FALSE(firstPerson->enabled());
    EXPECT_TRUE(walker->topDown);
    // The avatar stands at (0, 0, -8), so the camera has moved from its start at (0, 14, 0) to (0,
    // 11, -8).
    EXPECT_LT(glm::distance(overhead->transform().position(), AvatarAt() + Vector3(0, 11, 0)), 0.01f)
        << "11 m above the player";

    // 8 m away: beyond first-person reach, within the overhead view's.
    TapAt({0, 0, 0});
    ASSERT_TRUE(walker->enabled());
    Step(60);
    const float walked = glm::distance(AvatarAt(), Vector3(0, 0, -8));
    EXPECT_GT(walked, 0.5f) << "the walk is under way";

    menu->close(false, true);
    EXPECT_FALSE(walker->enabled()) << "closing ends the walk";
    EXPECT_FALSE(walker->topDown);
    EXPECT_TRUE(firstPerson->enabled());
    EXPECT_FALSE(overhead->enabled());
    const Vector3 stopped = AvatarAt();
    Step(60);
    // The slack of 0.3 m is less than the 0.5 m or more covered in the same number of frames
    // before closing, so a walk that went on would be noticed.
    EXPECT_LT(glm::distance(AvatarAt(), stopped), 0.3f) << "the player stays where the walk stopped";
}

TEST_F(WaypointNavigationMenuTest, TheMainCanvasShowsThroughTheOverheadCameraWhileTheMenuIsOpen) {
    SceneLoaded();
    auto* menus = GameObject::Create("Main Menu")->AddComponent<Velmora::SimMainMenuSingleton>();
    GameObject* uiView = GameObject::Create("UI Camera");
    auto* uiCamera = uiView->AddComponent<Engine::Camera>();
    // uiCamera holds the whole game object and not the camera component, so the menu hides the
    // view by deactivating that object and shows it again on closing.
    menus->uiCamera = uiView;
    auto* hud = GameObject::Create("HUD")->AddComponent<Canvas>();
    hud->camera = uiCamera;
    menu->mainCanvas = hud;

    menu->open(false);
    // There is no Step in between, so the canvas has to change its camera within the call to open.
    EXPECT_EQ(hud->camera.Get(), overhead);
    EXPECT_FALSE(uiView->activeSelf());
    menu->close(false, true);
    EXPECT_EQ(hud->camera.Get(), uiCamera);
    EXPECT_TRUE(uiView->activeSelf());

    // Without a user-interface camera the canvas goes back over every camera, even with no main one.
    menus->uiCamera = nullptr;
    menu->mainCamera = nullptr;
    menu->open(false);
    menu->close(false, true);
    EXPECT_EQ(hud->camera.Get(), nullptr);
}

TEST_F(WaypointNavigationMenuTest, WithoutAnOverheadCameraTheMenuKeepsTheFirstPersonView) {
    // The camera has to be gone before the scene event is raised, because the menu keeps the
    // result of its search until the next load.
    Object::DestroyImmediate(&overhead->gameObject());
    SceneLoaded();
    EXPECT_TRUE(menu->simpleMenu);
    EXPECT_TRUE(logs.Contains("WaypointNavigationMenu::LoadWayPoints::Could not find NavMenu Camera in scene."));
    for (const bool custom : {false, true}) {
        // Set anew in each pass, as close clears the mode.
        menu->customWaypointMode = custom;
        menu->open(false);
        Step();
        EXPECT_TRUE(menu->isOpen) << custom;
        EXPECT_EQ(Engine::Camera::main(), firstPerson) << custom;
        EXPECT_FALSE(walker->topDown) << custom;
        menu->close(false, true);
        Step();
        EXPECT_EQ(Engine::Camera::main(), firstPerson) << custom;
    }
    EXPECT_TRUE(logs.Contains("WaypointNavigationMenu::open::The scene has no NavMenu Camera; the point is chosen "
                              "in the first-person view."));
}

TEST_F(WaypointNavigationMenuTest, TheGamerSchemeOpensTheMenuOnlyToPickACustomPoint) {
    SceneLoaded();
    // With the gamer scheme an ordinary open is ignored, and customWaypointMode is what lets it
    // through to the overhead camera. Since closing uses the flag up, it has to be set before each
    // such open.
    Velmora::UserSettings::gamerControls = true;
    menu->open(false);
    Step();
    EXPECT_FALSE(menu->isOpen);
    EXPECT_EQ(Engine::Camera::main(), firstPerson);

    menu->customWaypointMode = true;
    menu->open(false);
    Step();
    EXPECT_TRUE(menu->isOpen);
    EXPECT_EQ(Engine::Camera::main(), overhead);
    menu->close(false, true);
    EXPECT_FALSE(menu->customWaypointMode) << "the mode lasts until the menu closes";
}

TEST_F(WaypointNavigationMenuTest, ADisabledMenuNoLongerFollowsSceneLoads) {
    SceneLoaded();
    ASSERT_FALSE(menu->simpleMenu);
    // The first load found the camera and left simpleMenu false. With the camera gone a new search
    // would turn it true, so a flag that stays false shows that the disabled menu didn't react to
    // the event.
    Object::DestroyImmediate(&overhead->gameObject());
    menu->SetEnabled(false);
    SceneLoaded();
    EXPECT_FALSE(menu->simpleMenu) << "no look for the camera while disabled";
    menu->SetEnabled(true);
    SceneLoaded();
    EXPECT_TRUE(menu->simpleMenu);
}

TEST_F(WaypointNavigationMenuTest, WithoutAPlayerTheMenuRefusesToOpen) {
    // The manager stays and only its avatar is taken away. No scene event is raised here, so the
    // refusal doesn't depend on the search for the overhead camera.
    Velmora::Globals::playerManager->avatar = nullptr;
    menu->open(false);
    EXPECT_FALSE(menu->isOpen);
    EXPECT_TRUE(logs.Contains(
        "WaypointNavigationMenu::open::Tried to open navigation menu when there's no player. Cancelling."));
}

} // namespace
