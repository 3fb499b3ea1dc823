#pragma once

#include "engine/core/Ref.h"
#include "ui/MenuPopulator.h"
#include "world/TakeableObject.h"

#include <cstdint>
#include <vector>

namespace Engine {
class Text;
}

namespace Velmora {

class SearchableInventoryMenu;

// The inventory's buttons: each object's caption and icon, at most `maxItemsToDisplay` of them,
// with a line under the grid saying how many matched when that is none or too many.
class InventoryPopulator : public MenuPopulator {
public:
    // One button with the children "ButtonText" and "Icon"; kept outside the grid.
    Engine::Ref<Engine::GameObject> inventoryButtonTemplate;
    Engine::Ref<Engine::Text> errorMessage;
    std::int32_t maxItemsToDisplay = 12;

    void PopulateInventory(const std::vector<Engine::Ref<TakeableObject>>& contents,
                           SearchableInventoryMenu* requesting);

private:
    void ShowCount(std::size_t count);
};

} // namespace Velmora
