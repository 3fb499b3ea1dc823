/*
 * Publishes the scene's menu holder through a static reference that Awake fills, so code running
 * earlier finds it empty and has to test it.
 */
#include "ui/SimMainMenuSingleton.h"

#include "engine/core/GameObject.h"
#include "engine/core/StaticResets.h"
#include "engine/core/TypeRegistry.h"
#include "ui/Menu.h"

namespace Velmora {

ENGINE_REGISTER_TYPE(Velmora::SimMainMenuSingleton, Engine::Behaviour, "Velmora.SimMainMenuSingleton") {
    type.Field("uiCamera", &SimMainMenuSingleton::uiCamera)
        .Field("eulaMenu", &SimMainMenuSingleton::eulaMenu)
        .Field("emailConfirmationMenu", &SimMainMenuSingleton::emailConfirmationMenu)
        .Field("loginMenu", &SimMainMenuSingleton::loginMenu);
}

namespace {
Engine::StaticReset reset{[] { SimMainMenuSingleton::instance.Reset(); }};
}

void SimMainMenuSingleton::Awake() {
    // No check for an existing holder is made, so the last one to wake is the one readers get.
    instance = this;
}

} // namespace Velmora
