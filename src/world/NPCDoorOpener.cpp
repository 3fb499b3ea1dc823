/*
 * Every frame Update casts a ray from the object along its forward direction, doorOpenDistance
 * long, and passes what it meets to DoorFinder.
 */
#include "world/NPCDoorOpener.h"

#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "world/DoorFinder.h"

namespace Velmora {

ENGINE_REGISTER_TYPE(Velmora::NPCDoorOpener, Engine::Behaviour, "Velmora.NPCDoorOpener") {
    type.Field("doorOpenDistance", &NPCDoorOpener::doorOpenDistance);
}

void NPCDoorOpener::Update() {
    const Engine::Ray ray{transform().position(), transform().forward()};
    // Only one hit is looked at, so a collider standing before the door is passed on in its place.
    if (const auto hit = Engine::Physics::Raycast(ray, doorOpenDistance); hit && hit->collider)
        DoorFinder::OpenDoorOf(hit->collider->gameObject());
}

} // namespace Velmora
