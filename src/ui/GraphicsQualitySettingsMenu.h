#pragma once

#include "ui/Menu.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Velmora {

// The choice of the renderer's quality level. A plain menu: it stores the level when one is chosen,
// not when it closes, and loads it only in the reload after sign-in.
class GraphicsQualitySettingsMenu : public Menu {
public:
    static constexpr const char* QualityKey = "GraphicsQualitySettings";

    // The quality levels by name, in index order, as the scene data lists them.
    std::vector<std::string> qualityLevelNames;
    // The level in use, handed to the renderer whenever it is set.
    inline static std::int32_t qualityLevel = 0;

    void LoadPreferences();
    // An index that names no quality level is refused (logged).
    void SetGraphicsQuality(std::int32_t i);
    void Save();

private:
    bool IsQualityLevel(std::int32_t i) const;
};

} // namespace Velmora
