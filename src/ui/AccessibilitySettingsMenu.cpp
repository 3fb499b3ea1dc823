#include "ui/AccessibilitySettingsMenu.h"

#include "engine/core/StaticResets.h"

namespace Velmora {

std::int32_t AccessibilitySettingsMenu::baseFontSize = 28;

namespace {
Engine::StaticReset reset{[] { AccessibilitySettingsMenu::baseFontSize = 28; }};
} // namespace

} // namespace Velmora
