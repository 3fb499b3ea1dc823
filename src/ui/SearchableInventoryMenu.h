#pragma once

#include "engine/core/Ref.h"
#include "ui/Menu.h"
#include "world/TakeableObject.h"

#include <string>
#include <vector>

namespace Velmora {

class InventoryPopulator;

// A grid of objects to choose from, narrowed by a search field.
class SearchableInventoryMenu : public Menu {
public:
    // What the menu shows.
    std::vector<Engine::Ref<TakeableObject>> contents;
    // The result of the last search with words in it.
    std::vector<Engine::Ref<TakeableObject>> filteredContent;
    Engine::Ref<InventoryPopulator> populator;

    // The click on an object's button.
    virtual void ObjectAction(TakeableObject* t) = 0;
    virtual void Filter(std::string searchText) = 0;
};

} // namespace Velmora
