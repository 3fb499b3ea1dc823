#include "ui/AccessibilitySettingsMenu.h"

#include "engine/core/StaticResets.h"

namespace Velmora {

std::int32_t AccessibilitySettingsMenu::baseFontSize = 28;
float AccessibilitySettingsMenu::readSpeed = 1.f;

namespace {
Engine::StaticReset reset{[] {
    AccessibilitySettingsMenu::baseFontSize = 28;
    AccessibilitySettingsMenu::readSpeed = 1.f;
}};
} // namespace

} // namespace Velmora
