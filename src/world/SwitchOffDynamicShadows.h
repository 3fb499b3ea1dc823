#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/model/Renderer.h"

#include <vector>

namespace Velmora {

// Before the first frame, stops every renderer of `staticObjects` and below from casting shadows.
class SwitchOffDynamicShadows : public Engine::Behaviour {
public:
    Engine::Ref<Engine::GameObject> staticObjects;
    std::vector<Engine::Ref<Engine::Renderer>> renderers;

    void Start() override;
};

} // namespace Velmora
