/*
 * Runs a menu for choosing a point, seen from an overhead camera if the scene has one and
 * otherwise in first person. Each scene load starts LoadWayPoints, which looks for that camera and
 * sets simpleMenu. From these, open decides whether to call ShowOverhead, and close puts the
 * first-person view back. The overheadShown flag links the two, so cameras are restored only if
 * they were switched.
 */
#include "ui/WaypointNavigationMenu.h"

#include "engine/core/Camera.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ui/Canvas.h"
#include "ui/ControlSettingsMenu.h"
#include "ui/SimMainMenuSingleton.h"
#include "world/DisableableMouseLook.h"
#include "world/NavMenuCameraController.h"
#include "world/PlayerManager.h"
#include "world/PlayerWalker.h"
#include "world/Teleporter.h"

namespace Velmora {

ENGINE_REGISTER_TYPE(Velmora::WaypointNavigationMenu, Velmora::Menu, "Velmora.WaypointNavigationMenu") {
    type.Field("teleporter", &WaypointNavigationMenu::teleporter)
        .Field("simpleMenu", &WaypointNavigationMenu::simpleMenu)
        .Field("mainCanvas", &WaypointNavigationMenu::mainCanvas)
        .Field("customWaypointMode", &WaypointNavigationMenu::customWaypointMode);
}

namespace {
// Null before the menu holder has woken or when it has no camera set, so callers must test the
// result.
Engine::GameObject* UICamera() {
    const SimMainMenuSingleton* menus = SimMainMenuSingleton::instance.Get();
    return menus ? menus->uiCamera.Get() : nullptr;
}

void ShowUICamera(bool shown) {
    if (Engine::GameObject* camera = UICamera()) camera->SetActive(shown);
}
} // namespace

void WaypointNavigationMenu::OnEnable() {
    // Owned by this menu, so disabling or destroying it drops the handler.
    Engine::SceneManager::sceneLoaded().Subscribe(*this, [this](Engine::Scene& scene) { SceneLoaded(scene); });
    Menu::OnEnable();
}

void WaypointNavigationMenu::Start() {
    Menu::Start();
    if (!teleporter) teleporter = GetComponent<Teleporter>();
    mainCamera = Engine::Camera::main();
}

void WaypointNavigationMenu::SceneLoaded(Engine::Scene&) {
    StartCoroutine(LoadWayPoints());
    // The camera remembered so far is switched back on before a new one is looked up, in case the
    // overhead view had turned it off when the scene changed.
    if (Engine::Camera* camera = mainCamera.Get()) camera->SetEnabled(true);
    mainCamera = Engine::Camera::main();
}

Engine::Routine WaypointNavigationMenu::LoadWayPoints() {
    // Nothing is looked up until two frames have ended, so simpleMenu and navCamera keep their
    // earlier values until then.
    co_await Engine::EndOfFrame();
    co_await Engine::EndOfFrame();
    simpleMenu = false;
    Engine::GameObject* overhead = Engine::GameObject::Find("NavMenu Camera");
    if (!overhead) {
        // Menu-only scenes have no floor to look down on, and the menu works without the camera.
        Engine::Log::Warning("WaypointNavigationMenu::LoadWayPoints::Could not find NavMenu Camera in scene.");
        navCamera = nullptr;
        simpleMenu = true;
        co_return;
    }
    navCamera = overhead->GetComponent<Engine::Camera>();
    if (!navCamera) {
        Engine::Log::Error("NavMenu Camera did not have a Camera component.");
        // The added camera is disabled at once so that it does not draw over the main view. With
        // simpleMenu set, open leaves it alone unless customWaypointMode is on.
        navCamera = overhead->AddComponent<Engine::Camera>();
        navCamera->SetEnabled(false);
        simpleMenu = true;
    }
}

void WaypointNavigationMenu::open(bool playSound) {
    // With gamerControls on, the menu opens only in custom waypoint mode; otherwise this returns
    // before anything has been changed.
    if (ControlSettingsMenu::gamerControls && !customWaypointMode) return;
    Engine::GameObject* avatar = PlayerManager::Avatar();
    if (!avatar) {
        Engine::Log::Info(
            "WaypointNavigationMenu::open::Tried to open navigation menu when there's no player. Cancelling.");
        close(true);
        return;
    }
    // Looked up on each opening, because the avatar may not be the one of last time; close later
    // acts on this same walker.
    walker = avatar->GetComponent<PlayerWalker>();
    if (PlayerWalker* body = walker.Get()) body->SetEnabled(true);
    // Custom waypoint mode asks for the overhead view even where simpleMenu is set. Without a
    // navCamera the menu still opens, in the current view.
    if (!simpleMenu || customWaypointMode) {
        if (navCamera)
            ShowOverhead();
        else
            Engine::Log::Info("WaypointNavigationMenu::open::The scene has no NavMenu Camera; the point is "
                              "chosen in the first-person view.");
    }
    Menu::open(playSound);
}

// Needs a navCamera, which open has tested, and a walker already looked up, since topDown is set
// on it.
void WaypointNavigationMenu::ShowOverhead() {
    if (Engine::Camera* camera = mainCamera.Get()) camera->SetEnabled(false);
    navCamera->SetEnabled(true);
    ShowUICamera(false);
    // The canvas moves to the camera that is now drawing, because the UI camera has just been
    // switched off.
    if (Engine::Canvas* canvas = mainCanvas.Get()) canvas->camera = navCamera;
    navCameraController = navCamera->GetComponent<NavMenuCameraController>();
    if (NavMenuCameraController* controller = navCameraController.Get()) controller->SetEnabled(true);
    if (PlayerWalker* body = walker.Get()) body->topDown = true;
    overheadShown = true;
}

void WaypointNavigationMenu::close(bool playSound, bool immediately) {
    // Closing every menu also closes the ones already closed: a walk started elsewhere goes on.
    if (!isOpen) return;
    // May be null, if no walker was found on opening or it has gone since; the cameras and the
    // menu are still put back in that case.
    PlayerWalker* body = walker.Get();
    // A walk under way ends where the player is.
    if (body) body->OnTargetReached();
    // Skipped after a first-person opening, where no camera was switched.
    if (overheadShown) ShowFirstPerson();
    DisableableMouseLook::ResetFacing();
    if (body) {
        // Undoes the enabling done in open, so the walker does not stay active after the menu has
        // closed.
        body->SetEnabled(false);
        body->topDown = false;
    }
    // Custom mode lasts for one opening and has to be set again before the next.
    customWaypointMode = false;
    Menu::close(playSound, immediately);
}

// Reverses ShowOverhead step by step. Each reference is tested on its own, so a camera or
// controller that is gone does not keep the rest from being restored.
void WaypointNavigationMenu::ShowFirstPerson() {
    if (Engine::Camera* camera = navCamera.Get()) camera->SetEnabled(false);
    if (NavMenuCameraController* controller = navCameraController.Get()) controller->SetEnabled(false);
    if (Engine::Camera* camera = mainCamera.Get()) camera->SetEnabled(true);
    // Given back even without a main camera: left on the overhead camera it would not show at all.
    if (Engine::Canvas* canvas = mainCanvas.Get()) {
        Engine::GameObject* uiCamera = UICamera();
        canvas->camera = uiCamera ? uiCamera->GetComponent<Engine::Camera>() : nullptr;
    }
    // Comes after the canvas has its camera back, and also ends the hiding done by ShowOverhead
    // when there is no canvas.
    ShowUICamera(true);
    overheadShown = false;
}

} // namespace Velmora
