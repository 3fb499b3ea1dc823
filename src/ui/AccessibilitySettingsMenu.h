#pragma once

#include <cstdint>

namespace Velmora {

// The accessibility settings the rest of the program reads.
class AccessibilitySettingsMenu {
public:
    // Text size before each label's own adjustment; 28 until a stored value is loaded.
    static std::int32_t baseFontSize;
    // Factor on the display time of timed texts and speech bubbles.
    static float readSpeed;
};

} // namespace Velmora
