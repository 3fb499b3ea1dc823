#pragma once

#include <vector>

namespace Engine {

struct ScreenResolution {
    int width = 0;
    int height = 0;
    bool operator==(const ScreenResolution&) const = default;
};

// The screen sizes the display supports, in the order the platform lists them. The window fills
// the list when it opens; headless runs have none until a test sets them.
class ScreenResolutions {
public:
    static const std::vector<ScreenResolution>& supported();
    static void SetSupported(std::vector<ScreenResolution> resolutions);
};

} // namespace Engine
