#pragma once

namespace Velmora {

// The control scheme the rest of the program reads. True until the control settings first load.
class ControlSettingsMenu {
public:
    inline static bool gamerControls = true;
};

} // namespace Velmora
