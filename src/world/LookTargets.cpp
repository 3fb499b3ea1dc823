/*
 * Resolves a name by asking three sources in a fixed order, so a character hides a scene object of
 * the same name. The result is null when none of them knows it.
 */
#include "world/LookTargets.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "world/Conversationalist.h"
#include "world/InteractiveNPC.h"
#include "world/InteractiveObject.h"

namespace Velmora {

Engine::Transform* LookTargets::Find(const std::string& name) {
    if (Conversationalist* character = Conversationalist::Find(name)) {
        // Other characters, and those without a head, are looked at by their own transform.
        if (auto* embodied = dynamic_cast<InteractiveNPC*>(character); embodied && embodied->head)
            return embodied->head.Get();
        return &character->transform();
    }
    if (Engine::GameObject* object = Engine::GameObject::Find(name)) return &object->transform();
    const auto listed = InteractiveObject::interactiveObjectIndex.find(name);
    if (listed == InteractiveObject::interactiveObjectIndex.end()) return nullptr;
    // Goes backwards and skips references that no longer resolve, so an earlier object can stand
    // in for a later one.
    for (auto it = listed->second.rbegin(); it != listed->second.rend(); ++it)
        if (InteractiveObject* object = it->Get()) return &object->transform();
    return nullptr;
}

} // namespace Velmora
