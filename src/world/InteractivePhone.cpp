#include "world/InteractivePhone.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/StaticResets.h"
#include "engine/core/TypeRegistry.h"
#include "world/Conversationalist.h"

namespace Velmora {

ENGINE_REGISTER_TYPE(Velmora::InteractivePhone, Engine::Behaviour, "Velmora.InteractivePhone") {
    type.Field("npcHolder", &InteractivePhone::npcHolder);
}

namespace {
[[maybe_unused]] Engine::StaticReset resetPhoneCharacters{[] { InteractivePhone::ClearNPCs(); }};
}

void InteractivePhone::Awake() {
    if (!npcHolder)
        Engine::Log::Error("InteractivePhone::Awake:: " + name() +
                           " has no npcHolder: the place for phone characters' components is not defined.");
}

void InteractivePhone::AddNPC(Conversationalist* c) {
    npcs.emplace_back(c);
}

void InteractivePhone::ClearNPCs() {
    npcs.clear();
}

} // namespace Velmora
