#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace Velmora {

// The user's settings as the model reads them. The settings menus write them: their static fields
// of the same names are these (RegionSettingsMenu::region is UserSettings::region).
struct UserSettings {
    // Region and language.
    static std::string region;
    // Index of the user's language in `allLanguages`.
    static std::int32_t language;
    // Known region codes; only grows.
    static std::vector<std::string> regions;
    // Adds a code to `regions` unless it is there already.
    static void AddRegion(const std::string& newRegion);
    // The localisation service's enabled languages, names and codes in the same order.
    static std::vector<std::string> allLanguages;
    static std::vector<std::string> allLanguagesCodes;
    // Scenarios are shown in the user's language through machine translation.
    static bool autoTranslate;

    // Player profile. The learner's display name, exactly as typed.
    static std::string playerName;
    // Role index; the player spawns at that role's spawn point when a scenario names none.
    static std::int32_t playerDefaultRole;
    // Index among the spawn manager's player templates.
    static std::int32_t playerAvatar;

    // Graphics: the most background pedestrians at once.
    static std::int32_t maxNonCriticalNPCs;

    // Accessibility: the factor on the time texts stay shown.
    static float readSpeed;
    // Accessibility: family mode, in which the player may not equip weapons.
    static bool PG13mode;

    // Controls: the camera bobs while walking.
    static bool headBob;
    // Controls: the keyboard-and-mouse scheme rather than the basic one.
    static bool gamerControls;
    // Above 0: tutorial hints are shown.
    static std::int32_t tutorialMode;
};

} // namespace Velmora
