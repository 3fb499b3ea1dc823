/*
 * Climbs from the hit object through its parents and stops at the first component named
 * OpenableDoor, so the nearest door wins.
 */
#include "world/DoorFinder.h"

#include "engine/core/GameObject.h"

namespace Velmora {

bool DoorFinder::OpenDoorOf(Engine::GameObject& hit) {
    for (Engine::GameObject* object = &hit; object; object = object->parent())
        if (Engine::Component* door = object->GetComponent("OpenableDoor")) {
            // A door without a receiver for the message is tolerated and still counts as found.
            door->SendMessage("OpenDoor", {}, Engine::SendMessageOptions::DontRequireReceiver);
            return true;
        }
    return false;
}

} // namespace Velmora
