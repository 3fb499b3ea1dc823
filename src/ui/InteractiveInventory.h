#pragma once

#include "engine/core/Ref.h"
#include "world/InteractiveObject.h"
#include "world/TakeableObject.h"

#include <string>
#include <vector>

namespace Velmora {

class InventoryMenu;

// A container in the scene: its verb "open" shows what it holds in the inventory menu.
class InteractiveInventory : public InteractiveObject {
public:
    Engine::Ref<InventoryMenu> invMenu;
    std::vector<Engine::Ref<TakeableObject>> contents;
    // The catalogue loader may fill this container.
    bool shouldLoad = true;

    void Start() override;
    VerbTable getMenuOptions(bool fetchAll) override;
    std::string open(InteractiveObject* target);
};

} // namespace Velmora
