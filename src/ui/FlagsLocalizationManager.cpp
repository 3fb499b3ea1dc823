#include "ui/FlagsLocalizationManager.h"

#include "engine/core/StaticResets.h"
#include "engine/core/TypeRegistry.h"

namespace Velmora {

Engine::Ref<FlagsLocalizationManager> FlagsLocalizationManager::instance;

namespace {
Engine::StaticReset reset{[] { FlagsLocalizationManager::instance.Reset(); }};
} // namespace

ENGINE_REGISTER_TYPE(Velmora::FlagsLocalizationManager, Engine::Behaviour,
                     "Velmora.FlagsLocalizationManager") {
    type.Field("flags", &FlagsLocalizationManager::flags);
}

void FlagsLocalizationManager::Awake() {
    instance = this;
}

} // namespace Velmora
