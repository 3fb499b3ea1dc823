/*
 * Lets a peg be placed in its one matching hole, showing it at the position that Awake settled,
 * and refuses other targets.
 */
#include "pharmacy/PegObject.h"

#include "core/SessionActions.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/model/Renderer.h"

namespace Calyra {

ENGINE_REGISTER_TYPE(Calyra::PegObject, Velmora::TakeableObject, "Calyra.PegObject") {
    type.Field("hole", &PegObject::hole).Field("placedPosition", &PegObject::placedPosition);
}

void PegObject::Awake() {
    TakeableObject::Awake();
    // Exactly zero counts as not set, so a scene can't ask for the origin itself.
    if (placedPosition == Engine::Vector3(0.f)) placedPosition = transform().position();
}

std::string PegObject::interact(Velmora::InteractiveObject* attemptedHole) {
    // The null test comes first because a peg with no hole assigned would otherwise match a null
    // target.
    if (attemptedHole && attemptedHole == hole.Get()) {
        Velmora::SessionActions::Log("placed " + objectName + " in", attemptedHole->objectName);
        gameObject().SetActive(true);
        // Passing true includes renderers on inactive children, so hidden parts of the peg show as
        // well.
        for (Engine::Renderer* renderer : gameObject().GetComponentsInChildren<Engine::Renderer>(true))
            renderer->SetEnabled(true);
        transform().SetPosition(placedPosition);
        return interactText;
    }
    if (attemptedHole)
        Velmora::SessionActions::Log("attempted to place " + objectName + " in", attemptedHole->objectName);
    return "You can't put that there!";
}

} // namespace Calyra
