#pragma once

#include "ui/Menu.h"

namespace Engine {
class Camera;
class Canvas;
class Scene;
} // namespace Engine

namespace Velmora {

class NavMenuCameraController;
class PlayerWalker;
class Teleporter;

// A menu without a panel in which the player walks by tapping the floor, seen from the scene's
// overhead "NavMenu Camera" when it has one, from the first-person camera otherwise. The scenario
// editor opens it in custom-waypoint mode to pick a walk's destination point.
class WaypointNavigationMenu : public Menu {
public:
    bool walkerState = false;
    bool teleporting = false;
    Engine::Ref<Teleporter> teleporter;
    Engine::Ref<Engine::Camera> navCamera;
    // No overhead camera: the menu keeps the first-person view.
    bool simpleMenu = true;
    Engine::Ref<Engine::Camera> mainCamera;
    Engine::Ref<PlayerWalker> walker;
    Engine::Ref<NavMenuCameraController> navCameraController;
    // Scene data: a canvas shown through the overhead camera while the overhead view is open, and
    // through the main menu's user-interface camera otherwise.
    Engine::Ref<Engine::Canvas> mainCanvas;
    bool customWaypointMode = false;

    void OnEnable() override;
    void Start() override;
    void open(bool playSound) override;
    using Menu::close;
    void close(bool playSound, bool immediately) override;

    void SceneLoaded(Engine::Scene& scene);
    // Two frames after a load, once the scene's objects have woken, finds the overhead camera.
    Engine::Routine LoadWayPoints();

private:
    void ShowOverhead();
    void ShowFirstPerson();

    // The overhead view is shown, and close must give the first-person view back.
    bool overheadShown = false;
};

} // namespace Velmora
