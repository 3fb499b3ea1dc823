/*
 * Measures, on each physics step, how far the objects tagged "NPC" are from the door and sets the
 * animator's "open" to match; Awake has to find the animator first.
 */
#include "world/AutomaticSlidingDoor.h"

#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/math/VectorMath.h"

namespace Velmora {

ENGINE_REGISTER_TYPE(Velmora::AutomaticSlidingDoor, Engine::Behaviour, "Velmora.AutomaticSlidingDoor") {
    type.Field("animator", &AutomaticSlidingDoor::animator)
        .Field("triggerCount", &AutomaticSlidingDoor::triggerCount)
        .Field("doorOpeningRange", &AutomaticSlidingDoor::doorOpeningRange)
        .Field("personNearby", &AutomaticSlidingDoor::personNearby);
}

void AutomaticSlidingDoor::Awake() {
    // An animator set in the scene wins over one found in the parents.
    if (!animator) animator = Engine::Ref<Engine::Animator>(GetComponentInParent<Engine::Animator>(true));
    if (animator) return;
    Engine::Log::Warning("AutomaticSlidingDoor::Awake::No animator found for the sliding door " + gameObject().name +
                         "; it will not open.");
    SetEnabled(false);
}

void AutomaticSlidingDoor::FixedUpdate() {
    if (!animator) return;
    // Worked out afresh each step, so the door shuts on the first step with nobody in range.
    personNearby = false;
    const Engine::Vector3 here = transform().position();
    // The comparison is strict: with the default range of 2.5, someone exactly 2.5 away does not
    // open the door.
    for (const Engine::GameObject* person : Engine::GameObject::FindGameObjectsWithTag("NPC"))
        if (Engine::VectorMath::Distance(person->transform().position(), here) < doorOpeningRange) {
            animator->SetBool("open", true);
            personNearby = true;
        }
    if (!personNearby) animator->SetBool("open", false);
}

} // namespace Velmora
