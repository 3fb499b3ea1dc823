/*
 * Widens the browser's source and moderation filters, after the base Awake so that nothing set
 * there replaces them.
 */
#include "ui/LoadForEditScenarioMenu.h"

#include "engine/core/TypeRegistry.h"

namespace Velmora {

ENGINE_REGISTER_TYPE(Velmora::LoadForEditScenarioMenu, Velmora::LoadScenarioMenu,
                     "Velmora.LoadForEditScenarioMenu") {}

void LoadForEditScenarioMenu::Awake() {
    LoadScenarioMenu::Awake();
    selectedSource = OnlineOrLocal;
    selectedModerationLevel = Everthing;
}

} // namespace Velmora
