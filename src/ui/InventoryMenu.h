#pragma once

#include "ui/SearchableInventoryMenu.h"

#include <optional>
#include <string>
#include <vector>

namespace Velmora {

// The player's carried objects, or a container's, as buttons; choosing one looks at it and offers
// its verbs through the context menu.
class InventoryMenu : public SearchableInventoryMenu {
public:
    // Opens on `providedContents`, or on the player's inventory when none is given.
    void open(bool playSound, std::optional<std::vector<Engine::Ref<TakeableObject>>> providedContents);
    void open(bool playSound) override;
    using Menu::close;

    void ObjectAction(TakeableObject* t) override;
    // Only the objects whose name or examine text holds every blank-separated word, ignoring case.
    void Filter(std::string searchText) override;

private:
    void Populate(const std::vector<Engine::Ref<TakeableObject>>& shown);
};

} // namespace Velmora
