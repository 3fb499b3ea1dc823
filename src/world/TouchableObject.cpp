/*
 * Makes the player's hand reach for an object while it is highlighted. Highlighting finds the
 * Reacher on the avatar and hands it the nearest interact point; unhighlighting tells it to stop.
 * Without an avatar or a Reacher the object still highlights, only without the reach.
 */
#include "world/TouchableObject.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/TypeRegistry.h"
#include "world/PlayerManager.h"
#include "world/Reacher.h"

namespace Velmora {

using Engine::Log;

ENGINE_REGISTER_TYPE(Velmora::TouchableObject, Velmora::InteractiveObject, "Velmora.TouchableObject") {
    type.Field("reachOnHighlight", &TouchableObject::reachOnHighlight)
        .Field("interactPoints", &TouchableObject::interactPoints)
        .Field("rotateHand", &TouchableObject::rotateHand)
        .Field("useClosestHand", &TouchableObject::useClosestHand);
}

void TouchableObject::Awake() {
    InteractiveObject::Awake();
    // Gives StartTouching at least one point to choose from when none was set.
    if (interactPoints.empty()) interactPoints.emplace_back(&transform());
}

void TouchableObject::highlight() {
    // The flags are read before the base class handles the highlight.
    if (canInteract && !isSelected && reachOnHighlight) StartTouching();
    InteractiveObject::highlight();
}

void TouchableObject::unhighlight() {
    // Depends on reachOnHighlight alone, so a reach also ends if canInteract or isSelected changed
    // meanwhile.
    if (reachOnHighlight) StopTouching();
    InteractiveObject::unhighlight();
}

Reacher* TouchableObject::HandReacher() const {
    Engine::GameObject* avatar = PlayerManager::Avatar();
    // No avatar is a quiet null; only an avatar lacking a Reacher is logged.
    if (!avatar) return nullptr;
    Reacher* reacher = avatar->GetComponent<Reacher>();
    if (!reacher)
        Log::Info("TouchableObject::StartTouching:: Can't reach out and touch " + name() +
                  ". No HandReacher component on player avatar.");
    return reacher;
}

void TouchableObject::StartTouching() {
    Reacher* reacher = HandReacher();
    if (!reacher) return;
    if (interactPoints.empty()) {
        Log::Warning("TouchableObject::StartTouching::interactPoints have not been defined for " + name());
        return;
    }
    if (Engine::Transform* point = reacher->FindNearestInteractPoint(interactPoints))
        reacher->StartReaching(point, useClosestHand, rotateHand, this);
}

void TouchableObject::StopTouching() {
    if (Reacher* reacher = HandReacher()) reacher->StopReaching(true);
}

} // namespace Velmora
