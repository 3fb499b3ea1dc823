#pragma once

#include "ui/SettingsMenu.h"

namespace Velmora {

// Head-mounted display and hand-tracking switches. Loading also stores the state at once.
class VirtualRealitySettingsMenu : public SettingsMenu {
public:
    inline static bool oculusVR = false;
    inline static bool leap = false;
    inline static bool leapDesk = false;

    void OnInit() override;
    void Save() override;
    void LoadPreferences() override;
};

} // namespace Velmora
