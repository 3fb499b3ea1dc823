#pragma once

#include "ui/HUD.h"

namespace Velmora {

// The overlay of the basic control scheme: it shows itself as soon as it wakes.
class BasicControlSchemeMenu : public HUD {
public:
    void Awake() override;
};

} // namespace Velmora
