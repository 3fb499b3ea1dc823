/*
 * Lists a set of objects, narrows it by search words and starts the interaction with the one
 * chosen. Opening fills `contents`, and each search picks from that full list into
 * `filteredContent`, so clearing the search brings everything back. Both lists go through Populate
 * to the populator, whose buttons call ObjectAction.
 */
#include "ui/InventoryMenu.h"

#include "core/Globals.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "engine/text/CaseRules.h"
#include "engine/text/Format.h"
#include "ui/ContextMenu.h"
#include "ui/InventoryPopulator.h"
#include "world/PlayerManager.h"

#include <algorithm>

namespace Velmora {

ENGINE_REGISTER_TYPE(Velmora::InventoryMenu, Velmora::Menu, "Velmora.InventoryMenu") {
    type.Field("populator", &InventoryMenu::populator).Method("Filter", &InventoryMenu::Filter);
}

namespace {
bool Matches(const TakeableObject& object, const std::vector<std::string>& words) {
    // The words may be found in different texts: "red cup" matches an object named "Cup" whose
    // examine text mentions "red".
    return std::all_of(words.begin(), words.end(), [&](const std::string& word) {
        return Engine::CaseRules::ContainsIgnoreCase(object.objectName, word) ||
               Engine::CaseRules::ContainsIgnoreCase(object.examineText, word);
    });
}
} // namespace

void InventoryMenu::open(bool playSound, std::optional<std::vector<Engine::Ref<TakeableObject>>> providedContents) {
    Menu::open(playSound);
    if (providedContents) {
        contents = std::move(*providedContents);
    } else {
        const PlayerManager* player = Globals::playerManager.Get();
        // Without a player the menu opens empty. The inventory is copied, so later changes to it
        // show at the next opening.
        contents = player ? player->inventory : std::vector<Engine::Ref<TakeableObject>>{};
    }
    Populate(contents);
}

void InventoryMenu::open(bool) {
    open(false, std::nullopt);
}

void InventoryMenu::ObjectAction(TakeableObject* t) {
    if (!t) return;
    // Closing comes before the context menu is opened, so that closeAllMenus does not act on it.
    closeAllMenus();
    if (const PlayerManager* player = Globals::playerManager.Get()) t->interactingEntity = player->avatar;
    Engine::GameObject* menuObject = Globals::contextMenu.Get();
    ContextMenu* context = menuObject ? menuObject->GetComponent<ContextMenu>() : nullptr;
    if (!context) return;
    context->SetLookingAt(t);
    context->open(true);
}

void InventoryMenu::Filter(std::string searchText) {
    if (Engine::Format::Trim(searchText).empty()) {
        Populate(contents);
        return;
    }
    // Two blanks in a row make an empty word, which matches everything.
    const std::vector<std::string> words = Engine::Format::Split(searchText, ' ');
    filteredContent.clear();
    // Entries whose object is gone are dropped here, whereas the unfiltered list still passes them
    // on to the populator.
    for (const Engine::Ref<TakeableObject>& entry : contents)
        if (const TakeableObject* object = entry.Get(); object && Matches(*object, words))
            filteredContent.push_back(entry);
    Populate(filteredContent);
}

void InventoryMenu::Populate(const std::vector<Engine::Ref<TakeableObject>>& shown) {
    if (InventoryPopulator* p = populator.Get()) p->PopulateInventory(shown, this);
}

} // namespace Velmora
