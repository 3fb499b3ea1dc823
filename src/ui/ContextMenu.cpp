/*
 * Turns the player's look and taps into actions on interactive objects. While the menu is closed,
 * LateUpdate picks a target by ray, moves the highlight and caption to it and then lets Interact
 * use the input. A carried object is used on the target; with empty hands a verb runs at once or
 * the menu opens. Verbs chosen here and by button both end in ExecuteFunc, which closes the menu,
 * runs the handler and notifies the scenario. The target is shared through the static `lookingAt`,
 * so picking has to come before interacting.
 */
#include "ui/ContextMenu.h"

#include "core/Globals.h"
#include "core/TimedDestroy.h"
#include "core/UserSettings.h"
#include "engine/core/Camera.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/StaticResets.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/input/Input.h"
#include "engine/model/ModelRenderer.h"
#include "engine/physics/Physics.h"
#include "scenario/Scenario.h"
#include "ui/ContextMenuPopulator.h"
#include "ui/TextController.h"
#include "world/CarriedObject.h"
#include "world/ControlSchemeHandler.h"
#include "world/PlayerManager.h"
#include "world/TakeableProjectileWeapon.h"

#include <algorithm>
#include <utility>

namespace Velmora {

using Engine::Log;

ENGINE_REGISTER_TYPE(Velmora::ContextMenu, Velmora::Menu, "Velmora.ContextMenu") {
    type.Field("interactDistance", &ContextMenu::interactDistance)
        .Field("canCast", &ContextMenu::canCast)
        .Field("canInteract", &ContextMenu::canInteract)
        .Method("PauseInteraction", &ContextMenu::PauseInteraction);
}

namespace {
constexpr float IndicatorScale = 0.015f;
// Renewed each frame the look hits, so the mark goes soon after it stops.
constexpr float IndicatorLifetime = 0.02f;
// The object looked at is to be forgotten once picking resumes.
bool pickAfresh = false;

[[maybe_unused]] Engine::StaticReset reset{[] {
    ContextMenu::casting = true;
    ContextMenu::lookCursor = true;
    ContextMenu::lookingAt.Reset();
    pickAfresh = false;
}};

void ShowOn(const Engine::Ref<TextController>& line, const std::string& text) {
    if (TextController* controller = line.Get()) controller->SetText(text);
}

// The caption of the object looked at, or of what the carried object would do to it.
std::string Caption(InteractiveObject* looked) {
    // An empty caption clears the line when nothing is looked at, even while something is carried.
    if (!looked) return "";
    InteractiveObject* carried = CarriedObject::carrying.Get();
    if (!carried) return looked->displayName;
    // With the verb "Use", a carried "Key", the preposition "on" and a "Door" looked at, this
    // gives "Use Key on Door".
    return carried->GetVerb(looked) + " " + carried->displayName + " " + carried->GetPreposition(looked) + " " +
           looked->displayName;
}
} // namespace

void ContextMenu::Awake() {
    ignoreRayCastLayer = Engine::LayerMask::NameToLayer("Ignore Raycast");
    // Keeps the configured reach, because LateUpdate overwrites `interactDistance` while an
    // instrument is carried.
    originalInteractDistance = interactDistance;
    Menu::Awake();
}

void ContextMenu::LateUpdate() {
    if (!isOpen) {
        // `casting` is shared, while `canCast` belongs to this menu. With either one off the last
        // target stays, and with only `canCast` off Interact can still act on it.
        if (casting && canCast) {
            // A hand-held instrument reaches as far as its range, at what was picked last frame.
            if (auto* instrument = dynamic_cast<TakeableProjectileWeapon*>(CarriedObject::carrying.Get())) {
                // Has to come before the picking below, since DetermineLooking reads
                // `interactDistance` for the length of its ray.
                interactDistance = instrument->range;
                InteractiveObject* looked = lookingAt.Get();
                instrument->targeted = looked ? &looked->gameObject() : nullptr;
            }
            // Forgetting the target first makes SetLookingAt see a change even if the ray meets
            // the same object again, so that object is highlighted anew.
            if (std::exchange(pickAfresh, false)) UnsetLookingAt();
            SetLookingAt(DetermineLooking());
        }
        // Runs after picking, so a tap acts on this frame's target and not on the previous one.
        Interact();
    }
    // Restored on every pass, with the menu open or closed, so an instrument's range does not
    // outlast the frame.
    interactDistance = originalInteractDistance;
}

InteractiveObject* ContextMenu::DetermineLooking() {
    const Engine::Camera* camera = Engine::Camera::main();
    if (!camera) return nullptr;
    Engine::Ray ray{camera->transform().position(), camera->transform().forward()};
    // The basic scheme picks what the tap points at rather than the screen centre.
    if (!UserSettings::gamerControls && ControlSchemeHandler::isTapping) {
        // While the Interact button reads as down the current pointer position counts; otherwise
        // the point where the touch began is used.
        const Engine::Vector3 mouse = Engine::Input::mousePosition();
        const Engine::Vector2 at = Engine::Input::GetButton("Interact") ? Engine::Vector2{mouse.x, mouse.y}
                                                                          : ControlSchemeHandler::startedTouchPosition;
        ray = camera->ScreenPointToRay({at.x, at.y, 0.f});
    }
    const std::optional<Engine::RaycastHit> hit = Engine::Physics::Raycast(ray, interactDistance);
    if (!hit) {
        // A miss removes the mark at once instead of waiting for its timer; ShowIndicator makes a
        // new one at the next hit.
        if (UserSettings::gamerControls && indicator) Engine::Object::Destroy(indicator.Get());
        return nullptr;
    }
    if (lookCursor && UserSettings::gamerControls) ShowIndicator(hit->point);
    // Climbs from the part that was hit towards the root. A hit on a handle below a door gives the
    // door, unless the handle has an InteractiveObject of its own.
    for (Engine::Transform* t = &hit->transform(); t; t = t->parent())
        if (auto* found = t->gameObject().GetComponent<InteractiveObject>()) return found;
    return nullptr;
}

void ContextMenu::ShowIndicator(const Engine::Vector3& point) {
    if (!indicator) {
        Engine::GameObject* sphere = Engine::GameObject::Create("Look Cursor");
        sphere->transform().localScale = Engine::Vector3(IndicatorScale);
        // The mark sits at the hit point, in the way of the next ray, hence the "Ignore Raycast"
        // layer.
        sphere->layer = ignoreRayCastLayer;
        auto* shown = sphere->AddComponent<Engine::ModelRenderer>();
        shown->SetModelName("LookCursor");
        shown->castShadows = false;
        td = sphere->AddComponent<TimedDestroy>();
        indicator = sphere;
    }
    indicator->transform().SetPosition(point);
    if (TimedDestroy* timer = td.Get()) timer->lifetime = IndicatorLifetime;
}

// Handles a tap first and a held press after it. A tap with no target returns early and also skips
// the held part.
void ContextMenu::Interact() {
    if (casting && canInteract && ControlSchemeHandler::isTapping) {
        InteractiveObject* looked = lookingAt.Get();
        if (!looked) return; // the tap stays for the other readers, such as the walker
        if (UserSettings::gamerControls) StartCoroutine(CantInteract(InteractEventFrequency));
        // Taken before any verb runs, so whatever reads taps after this point does not act on the
        // same one.
        ControlSchemeHandler::isTapping = false;
        InteractiveObject* carried = CarriedObject::carrying.Get();
        // With empty hands, a target whose `canInteract` is false uses up the tap without effect.
        // With something carried that flag is not looked at.
        if (!carried && looked->canInteract) {
            looked->interactingEntity = PlayerManager::Avatar();
            bool done = false;
            if (UserSettings::gamerControls && !looked->defaultBehaviour.empty() && !looked->alwaysContextMenu) {
                const InteractiveObject::VerbTable options = looked->getMenuOptions(false);
                // The default verb has to equal an option's name exactly. With the default "Open"
                // and the options "Lock" and "Open", the tap runs "Open" and no menu shows.
                const auto found = std::find_if(options.begin(), options.end(), [&](const auto& option) {
                    return option.first == looked->defaultBehaviour;
                });
                if (found != options.end()) {
                    ExecuteFunc(found->first, found->second);
                    done = true;
                } else {
                    Log::Info("ContextMenu::Interact::Could not perform default behaviour [" +
                              looked->defaultBehaviour + "] on [" + looked->name() +
                              "]. Does this behaviour exist? Opened context menu instead.");
                }
            }
            if (!done) open(true);
        } else if (carried) {
            carried->UseOn(looked);
        }
    }
    // `isOpen` is tested again because the tap above may have opened the menu. A held press passes
    // null to UseOn when nothing is looked at.
    if (!isOpen && casting && canInteract && ControlSchemeHandler::isHeld)
        if (InteractiveObject* carried = CarriedObject::carrying.Get()) carried->UseOn(lookingAt.Get());
}

void ContextMenu::SetLookingAt(InteractiveObject* objLookingAt) {
    if (objLookingAt != lookingAt.Get()) {
        if (InteractiveObject* old = lookingAt.Get()) old->unhighlight();
        lookingAt = objLookingAt;
        if (objLookingAt) objLookingAt->highlight();
    }
    // Written even when the target is unchanged, because taking up or putting down an object
    // changes the wording.
    ShowOn(Globals::objectText, Caption(lookingAt.Get()));
}

void ContextMenu::UnsetLookingAt() {
    // Only leaves a note while picking is off; LateUpdate reads it and calls this again once
    // picking is back on.
    if (!casting) {
        pickAfresh = true;
        return;
    }
    if (InteractiveObject* old = lookingAt.Get()) old->unhighlight();
    lookingAt.Reset();
}

void ContextMenu::open(bool playSound) {
    InteractiveObject* looked = lookingAt.Get();
    if (!looked) return;
    // Any current menu blocks opening, and its class name is logged to show which one it was.
    if (const Menu* other = currentlyOpen.Get()) {
        Log::Info("ContextMenu::open::Couldn't open " + looked->objectName + " because of other menus:");
        Log::Info(other->FullClassName());
        return;
    }
    looked->interactingEntity = PlayerManager::Avatar();
    const InteractiveObject::VerbTable options = looked->getMenuOptions(false);
    if (options.empty()) return;
    Engine::GameObject* canvas = canvasUI.Get();
    if (ContextMenuPopulator* populator = canvas ? canvas->GetComponent<ContextMenuPopulator>() : nullptr)
        populator->SetValues(looked->objectName, options);
    // A single verb runs directly without showing the menu, unless the object asks for the menu
    // every time. Two or more verbs open it.
    if (options.size() == 1 && !looked->alwaysContextMenu) {
        ignoreKeyPress = false;
        ExecuteFunc(options.front().first, options.front().second);
        return;
    }
    Menu::open(playSound);
}

void ContextMenu::ExecuteFunc(const std::string& verb, const InteractiveObject::VerbHandler& handler) {
    // Closed before the handler runs, so a menu that the handler opens is not closed by this call.
    close(true);
    InteractiveObject* looked = lookingAt.Get();
    if (!looked) {
        // The handler belongs to the object that is gone.
        Log::Warning("ContextMenu::ExecuteFunc::The object looked at is gone; \"" + verb + "\" is not run.");
        return;
    }
    looked->interactingEntity = PlayerManager::Avatar();
    // For the object name "Door" and the verb "Open" this is "player.Door.Open". It is built
    // before the handler runs, so it does not depend on the object outliving the handler.
    const std::string eventId = "player." + looked->objectName + "." + verb;
    const std::string text = handler(nullptr);
    ShowOn(Globals::gameText, text);
    if (Scenario* scenario = Globals::scenario.Get()) scenario->NotifyEvents(eventId);
}

void ContextMenu::PauseInteraction() {
    StartCoroutine(CantInteract(InteractEventFrequency));
}

Engine::Routine ContextMenu::CantInteract(float t) {
    canInteract = false;
    co_await Engine::WaitForSeconds(t);
    canInteract = true;
}

// Works like CantInteract but holds picking, so LateUpdate leaves the present target and its
// caption alone for `t` seconds.
Engine::Routine ContextMenu::CantCast(float t) {
    canCast = false;
    co_await Engine::WaitForSeconds(t);
    canCast = true;
}

} // namespace Velmora
