/*
 * Builds one button per inventory object up to a limit and links each to the menu that asked for
 * them. The count line is hidden first and shown again when the list is empty or longer than the
 * limit. Rows are then rebuilt from the template and filled by index, so row i belongs to object i
 * of the given list.
 */
#include "ui/InventoryPopulator.h"

#include "core/SafeLocalize.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "ui/SearchableInventoryMenu.h"

#include <algorithm>

namespace Velmora {

ENGINE_REGISTER_TYPE(Velmora::InventoryPopulator, Velmora::MenuPopulator, "Velmora.InventoryPopulator") {
    type.Field("inventoryButtonTemplate", &InventoryPopulator::inventoryButtonTemplate)
        .Field("errorMessage", &InventoryPopulator::errorMessage)
        .Field("maxItemsToDisplay", &InventoryPopulator::maxItemsToDisplay);
}

void InventoryPopulator::ShowCount(std::size_t count) {
    Engine::Text* line = errorMessage.Get();
    if (!line) return;
    line->SetText(std::to_string(count) + SafeLocalize::Localize("ErrorMessage/Inventory excess matches"));
    line->gameObject().SetActive(true);
}

void InventoryPopulator::PopulateInventory(const std::vector<Engine::Ref<TakeableObject>>& contents,
                                           SearchableInventoryMenu* requesting) {
    const Engine::GameObject* button = inventoryButtonTemplate.Get();
    if (!button) {
        ClearTransform(nullptr, 0);
        Engine::Log::Error("InventoryPopulator::PopulateInventory::No inventory button template set.");
        return;
    }
    if (Engine::Text* line = errorMessage.Get()) line->gameObject().SetActive(false);
    // A negative limit counts as zero; cast directly to an unsigned type it would become a huge
    // number. With 30 objects and a limit of 12, 12 buttons appear and the line reports 30.
    const std::size_t shown = std::min(contents.size(), static_cast<std::size_t>(std::max(0, maxItemsToDisplay)));
    if (contents.empty() || shown < contents.size()) ShowCount(contents.size());

    const auto rows = RebuildRows(*button, shown);
    // The listeners outlive this call, so they hold Refs. A click does nothing once the menu is
    // gone, and a vanished object reaches ObjectAction as null.
    const Engine::Ref<SearchableInventoryMenu> menu(requesting);
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const Engine::Ref<TakeableObject> object = contents[i];
        if (auto* click = rows[i]->GetComponentInChildren<Engine::Button>(true))
            click->onClick.AddListener([menu, object] {
                if (SearchableInventoryMenu* m = menu.Get()) m->ObjectAction(object.Get());
            });
        // An object that is gone keeps its row, without a caption, so that rows and `contents`
        // stay in step.
        const TakeableObject* shownObject = object.Get();
        SetChildText(rows[i]->transform(), "ButtonText", shownObject ? shownObject->displayName : "");
        SetChildIcon(rows[i]->transform(), "Icon", shownObject ? shownObject->icon : "");
    }
}

} // namespace Velmora
