#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

#include <vector>

namespace Velmora {

class MenuActivatorNode;

// Re-evaluates the entries on its direct children each time the menu holding it is shown.
class MenuActivator : public Engine::Behaviour {
public:
    std::vector<Engine::Ref<MenuActivatorNode>> children;

    void Awake() override;
    void OnEnable() override;
};

} // namespace Velmora
