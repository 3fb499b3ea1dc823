#pragma once

#include "engine/core/Ref.h"
#include "ui/MenuActivatorNode.h"

namespace Velmora {
class NewVersionMenu;
}

namespace Calyra {

// The update entry: shown only once the version check of `menu` has found a newer build.
class UpdateSimActivator : public Velmora::MenuActivatorNode {
public:
    Engine::Ref<Velmora::NewVersionMenu> menu;

    void Activated() override;
};

} // namespace Calyra
