/*
 * Opens the overlay during Awake, once the base class has finished its own Awake.
 */
#include "ui/BasicControlSchemeMenu.h"

#include "engine/core/TypeRegistry.h"

namespace Velmora {

ENGINE_REGISTER_TYPE(Velmora::BasicControlSchemeMenu, Velmora::HUD, "Velmora.BasicControlSchemeMenu") {}

void BasicControlSchemeMenu::Awake() {
    HUD::Awake();
    open(true);
}

} // namespace Velmora
