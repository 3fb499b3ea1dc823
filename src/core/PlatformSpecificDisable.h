#pragma once

#include "engine/core/Behaviour.h"

namespace Velmora {

// Switches its object off when it wakes on a platform whose flag is set.
class PlatformSpecificDisable : public Engine::Behaviour {
public:
    bool disableOnWindows = false;
    bool disableOnMacOS = false;
    bool disableOnWebGL = false;
    bool disableOnAndroid = false;
    bool disableOniOS = false;

    void Awake() override;

private:
    bool DisabledOnRunningPlatform() const;
};

} // namespace Velmora
