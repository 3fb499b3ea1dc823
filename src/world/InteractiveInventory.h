#pragma once

#include "engine/core/Ref.h"
#include "world/InteractiveObject.h"
#include "world/TakeableObject.h"

#include <string>
#include <vector>

namespace Velmora {

// A container in the scene (a shelf, a cupboard): its verb "open" shows what it holds in the
// inventory menu.
class InteractiveInventory : public InteractiveObject {
public:
    std::vector<Engine::Ref<TakeableObject>> contents;
    // The catalogue loader may fill this container.
    bool shouldLoad = true;

    VerbTable getMenuOptions(bool fetchAll) override;
    std::string open(InteractiveObject* target);
};

} // namespace Velmora
