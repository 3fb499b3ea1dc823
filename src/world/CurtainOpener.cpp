/*
 * Picks one pair of animator state names at start, then plays one of the two on each click and
 * flips `open`; Start has to run before Click, as it fills in the names.
 */
#include "world/CurtainOpener.h"

#include "engine/core/Log.h"
#include "engine/core/TypeRegistry.h"

namespace Velmora {

ENGINE_REGISTER_TYPE(Velmora::CurtainOpener, Engine::Behaviour, "Velmora.CurtainOpener") {
    type.Field("open", &CurtainOpener::open)
        .Field("OpenOtherWay", &CurtainOpener::OpenOtherWay)
        .Method("Click", &CurtainOpener::Click);
}

void CurtainOpener::Start() {
    animator = GetComponent<Engine::Animator>();
    openString = OpenOtherWay ? "CurtainOpenLeft" : "CurtainOpenRight";
    closeString = OpenOtherWay ? "CurtainCloseLeft" : "CurtainCloseRight";
}

void CurtainOpener::Click() {
    Engine::Log::Info("Clicked");
    // With the default fields the first click plays CurtainCloseRight, the second
    // CurtainOpenRight.
    const std::string& state = open ? closeString : openString;
    if (animator) animator->Play(state);
    open = !open;
}

} // namespace Velmora
