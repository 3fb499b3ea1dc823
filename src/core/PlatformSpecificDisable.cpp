#include "core/PlatformSpecificDisable.h"

#include "core/BuildInfo.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"

namespace Velmora {

ENGINE_REGISTER_TYPE(Velmora::PlatformSpecificDisable, Engine::Behaviour, "Velmora.PlatformSpecificDisable") {
    type.Field("disableOnWindows", &PlatformSpecificDisable::disableOnWindows)
        .Field("disableOnMacOS", &PlatformSpecificDisable::disableOnMacOS)
        .Field("disableOnWebGL", &PlatformSpecificDisable::disableOnWebGL)
        .Field("disableOnAndroid", &PlatformSpecificDisable::disableOnAndroid)
        .Field("disableOniOS", &PlatformSpecificDisable::disableOniOS);
}

void PlatformSpecificDisable::Awake() {
    if (DisabledOnRunningPlatform()) gameObject().SetActive(false);
}

bool PlatformSpecificDisable::DisabledOnRunningPlatform() const {
    switch (BuildInfo::targetPlatform()) {
    case TargetPlatform::Windows:
        return disableOnWindows;
    case TargetPlatform::Osx:
        return disableOnMacOS;
    case TargetPlatform::WebGL:
        return disableOnWebGL;
    case TargetPlatform::Android:
        return disableOnAndroid;
    case TargetPlatform::Ios:
        return disableOniOS;
    case TargetPlatform::Editor:
        return false;
    }
    return false;
}

} // namespace Velmora
