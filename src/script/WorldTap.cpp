/*
 * Turns the main camera and injects mouse input so that a script can look at things in the 3D
 * world and tap them. The tap and both probes take their position from ScreenPoint, so InterfaceAt
 * and WorldAt describe the same spot that Tap presses, provided the camera has not moved in
 * between. Nothing is remembered here: the caller counts the frames for Tap and repeats
 * LookTowards until the context menu has caught up.
 */
#include "script/WorldTap.h"

#include "core/Globals.h"
#include "engine/core/Camera.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/input/InputInjector.h"
#include "engine/input/Screen.h"
#include "engine/physics/Physics.h"
#include "engine/text/Format.h"
#include "engine/ui/EventSystem.h"
#include "ui/ContextMenu.h"
#include "world/InteractiveNPC.h"

namespace Velmora {

namespace {
// A character is looked in the face, over whatever stands between the camera and its feet.
Engine::Vector3 AimPoint(const InteractiveObject& object) {
    // A character without a head falls through to its own position, like any other object.
    if (const auto* character = dynamic_cast<const InteractiveNPC*>(&object); character && character->head)
        return character->head->position();
    return object.transform().position();
}
} // namespace

ContextMenu* WorldTap::Menu() {
    Engine::GameObject* object = Globals::contextMenu.Get();
    return object ? object->GetComponent<ContextMenu>() : nullptr;
}

bool WorldTap::LookTowards(const InteractiveObject& object) {
    // The call that turns the camera returns false; only a later call, after the context menu has
    // updated lookingAt, can return true. Once the object is picked the camera is left alone.
    if (ContextMenu::lookingAt == &object) return true;
    LookTowards(AimPoint(object));
    return false;
}

bool WorldTap::LookTowards(const Engine::Vector3& point) {
    Engine::Camera* camera = Engine::Camera::main();
    if (!camera) return false;
    camera->transform().LookAt(point);
    return true;
}

namespace {
// The screen point of `worldPoint`, or the centre of the screen.
Engine::Vector2 ScreenPoint(const Engine::Vector3* worldPoint) {
    // A missing camera leads to the centre too, even when a world point is given. On a 1280 by 720
    // screen that is (640, 360).
    if (const Engine::Camera* camera = Engine::Camera::main(); camera && worldPoint) {
        const Engine::Vector3 screen = camera->WorldToScreenPoint(*worldPoint);
        return {screen.x, screen.y};
    }
    return {static_cast<float>(Engine::Screen::width()) / 2.f, static_cast<float>(Engine::Screen::height()) / 2.f};
}
} // namespace

std::string WorldTap::InterfaceAt(const Engine::Vector3* worldPoint) {
    const Engine::EventSystem* events = Engine::EventSystem::current();
    if (!events) return "";
    const std::vector<Engine::RaycastResult> hits = events->RaycastAll(ScreenPoint(worldPoint));
    // Only the first hit counts, and a hit without an object is treated as none.
    return hits.empty() || !hits.front().gameObject ? "" : hits.front().gameObject->name;
}

std::string WorldTap::WorldAt(const Engine::Vector3* worldPoint) {
    const Engine::Camera* camera = Engine::Camera::main();
    if (!camera) return "nothing";
    const Engine::Vector2 at = ScreenPoint(worldPoint);
    // The ray ends after 1000 units, so anything farther away is reported as "nothing".
    const auto hit = Engine::Physics::Raycast(camera->ScreenPointToRay({at.x, at.y, 0.f}), 1000.f);
    if (!hit) return "nothing";
    return "\"" + hit->transform().gameObject().name + "\" " + Engine::Format::Fixed(hit->distance, 1) + " m away";
}

bool WorldTap::Tap(std::uint64_t frame, const Engine::Vector3* worldPoint) {
    // Press and release fall in different frames, so the caller must pass 0 and then 1; leaving
    // out 1 would keep the button held down. The pointer is placed before the press so that the
    // press lands on the chosen point.
    switch (frame) {
    case 0: {
        Engine::InputInjector::SetPointer(ScreenPoint(worldPoint));
        Engine::InputInjector::PressMouseButton(0);
        return false;
    }
    case 1:
        Engine::InputInjector::ReleaseMouseButton(0);
        return false;
    default:
        return true;
    }
}

} // namespace Velmora
