/*
 * Holds the process-wide values of the user's settings and their defaults. The values are plain
 * statics that other code reads and writes directly. A static reset puts the defaults back, and
 * AddRegion extends the region list without repeating a code.
 */
#include "core/UserSettings.h"

#include "engine/core/Log.h"
#include "engine/core/StaticResets.h"

#include <algorithm>

namespace Velmora {

namespace {
// Must stay above the definition of regions: statics in one source file are built in order, and
// regions copies this list.
const std::vector<std::string> DefaultRegions{"au", "us"};
} // namespace

std::string UserSettings::region = "au";
std::int32_t UserSettings::language = 0;
// Known from process start, so that codes added before any region menu wakes are kept.
std::vector<std::string> UserSettings::regions = DefaultRegions;
std::vector<std::string> UserSettings::allLanguages;
std::vector<std::string> UserSettings::allLanguagesCodes;
bool UserSettings::autoTranslate = true;
std::string UserSettings::playerName = "Player";
float UserSettings::readSpeed = 1.f;
bool UserSettings::headBob = true;
bool UserSettings::PG13mode = false;
std::int32_t UserSettings::playerDefaultRole = 0;
std::int32_t UserSettings::playerAvatar = 0;
std::int32_t UserSettings::maxNonCriticalNPCs = 5;
bool UserSettings::gamerControls = true;
std::int32_t UserSettings::tutorialMode = 1;

namespace {
// Repeats the initial values above by hand, so a changed default or a new setting has to be
// entered in both places.
Engine::StaticReset reset{[] {
    UserSettings::region = "au";
    UserSettings::language = 0;
    UserSettings::regions = DefaultRegions;
    UserSettings::allLanguages.clear();
    UserSettings::allLanguagesCodes.clear();
    UserSettings::autoTranslate = true;
    UserSettings::playerName = "Player";
    UserSettings::readSpeed = 1.f;
    UserSettings::headBob = true;
    UserSettings::PG13mode = false;
    UserSettings::playerDefaultRole = 0;
    UserSettings::playerAvatar = 0;
    UserSettings::maxNonCriticalNPCs = 5;
    UserSettings::gamerControls = true;
    UserSettings::tutorialMode = 1;
}};
} // namespace

void UserSettings::AddRegion(const std::string& newRegion) {
    // The comparison is exact: adding "au" again does nothing, while "AU" would become a further
    // entry.
    if (std::find(regions.begin(), regions.end(), newRegion) != regions.end()) return;
    regions.push_back(newRegion);
    Engine::Log::Info("RegionSettingsMenu::AddRegion:: Added " + newRegion);
}

} // namespace Velmora
