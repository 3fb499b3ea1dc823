#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace Engine {
class Transform;
}

namespace Velmora {

// The hand mounts of a body that holds instruments, found on its skeleton when not set.
class WeaponsSystem : public Engine::Behaviour {
public:
    Engine::Ref<Engine::Transform> leftHandWeaponMount;
    Engine::Ref<Engine::Transform> rightHandWeaponMount;

    void Awake() override;
};

} // namespace Velmora
