#include "ui/RegionSettingsMenu.h"

#include "engine/core/StaticResets.h"

namespace Velmora {

std::int32_t RegionSettingsMenu::language = 0;

namespace {
Engine::StaticReset reset{[] { RegionSettingsMenu::language = 0; }};
} // namespace

} // namespace Velmora
