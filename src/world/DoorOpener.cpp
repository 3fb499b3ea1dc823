/*
 * Chooses the open and close state names at start, then on each click plays the one that leads
 * away from the current `open` and flips the flag. Start has to run first, as it fills in the
 * names.
 */
#include "world/DoorOpener.h"

#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/TypeRegistry.h"

namespace Velmora {

ENGINE_REGISTER_TYPE(Velmora::DoorOpener, Engine::Behaviour, "Velmora.DoorOpener") {
    type.Field("open", &DoorOpener::open).Field("OpenOtherWay", &DoorOpener::OpenOtherWay);
}

void DoorOpener::Start() {
    animator = Engine::Ref<Engine::Animator>(GetComponent<Engine::Animator>());
    openString = OpenOtherWay ? "OpenDoor2" : "OpenDoor";
    closeString = OpenOtherWay ? "CloseDoor2" : "CloseDoor";
}

void DoorOpener::Click() {
    Engine::Log::Info("Clicked");
    if (!animator) {
        Engine::Log::Warning("DoorOpener::Click::The door " + gameObject().name + " has no animator.");
        // Leaving before the flip keeps `open` as it was when no animation could play.
        return;
    }
    animator->Play(open ? closeString : openString);
    open = !open;
}

} // namespace Velmora
