/*
 * Registers the chat overlay's three fields under their own names with the engine's type registry.
 */
#include "ui/ChatHUD.h"

#include "engine/core/TypeRegistry.h"

namespace Velmora {

ENGINE_REGISTER_TYPE(Velmora::ChatHUD, Velmora::HUD, "Velmora.ChatHUD") {
    type.Field("chatScrollPosition", &ChatHUD::chatScrollPosition)
        .Field("chatText", &ChatHUD::chatText)
        .Field("chatEntries", &ChatHUD::chatEntries);
}

} // namespace Velmora
