#pragma once

#include "engine/core/Behaviour.h"

namespace Velmora::Helpers {

// Before its first frame, on the platforms it acts on, sets its object's active state and its
// selectable control's interactable state. With the defaults the object goes off everywhere.
class DisableOnMobile : public Engine::Behaviour {
public:
    bool onAndroid = true;
    bool onIOS = true;
    bool onOther = true;
    // The running platform, filled in before the first frame.
    bool isAndroid = false;
    bool isIOS = false;
    bool isOther = false;
    bool setActiveFlag = false;
    bool setInteractableFlag = false;

    void Start() override;
};

} // namespace Velmora::Helpers
