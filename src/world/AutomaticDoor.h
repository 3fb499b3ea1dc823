#pragma once

#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "world/OpenableDoor.h"

#include <vector>

namespace Velmora {

// An openable door that opens while any of its sensors sees something in front of it and closes
// when none does.
class AutomaticDoor : public OpenableDoor {
public:
    std::vector<Engine::Ref<Engine::Transform>> sensors;
    float sensorRange = 0.f;
    float sensorWidth = 0.5f;

    void Update() override;
};

} // namespace Velmora
