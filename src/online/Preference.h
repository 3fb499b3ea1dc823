/*
 * Gives the preference keys one shared spelling and pairs a key with its value as plain text.
 * Nothing here checks a name against the constants or a value against a type, so a wrong key or a
 * malformed number passes through unnoticed until a reader looks for it.
 */
#pragma once

#include <string>
#include <string_view>
#include <utility>

namespace Velmora {

// One stored preference as the sign-in reply carries it, and the keys of every per-user preference.
// All values are text; their readers parse them and apply their own defaults.
class Preference {
public:
    // The keys mix initial capitals and lower case, and string comparison is case-sensitive:
    // "readSpeed" would not match "ReadSpeed". Changing a spelling cuts the link to values already
    // stored under the old one.
    static constexpr std::string_view PrefPlayerName = "playerName";
    static constexpr std::string_view PrefPlayerAvatar = "playerAvatar";
    static constexpr std::string_view PrefPlayerDefaultRole = "playerDefaultRole";
    static constexpr std::string_view PrefReadSpeed = "ReadSpeed";
    static constexpr std::string_view PrefTutorialMode = "tutorialMode";
    static constexpr std::string_view PrefScenariosCompleted = "scenariosCompleted";
    static constexpr std::string_view PrefAudioVolume = "AudioVolume";
    static constexpr std::string_view PrefSfxVolume = "SfxVolume";
    static constexpr std::string_view PrefMusicVolume = "MusicVolume";
    static constexpr std::string_view PrefVoiceVolume = "VoiceVolume";
    static constexpr std::string_view PrefGamerControls = "gamerControls";
    static constexpr std::string_view PrefMouseSensitivity = "mouseSensitivity";
    static constexpr std::string_view PrefInvertMouseX = "invertMouseX";
    static constexpr std::string_view PrefInvertMouseY = "invertMouseY";
    static constexpr std::string_view PrefHeadBob = "headBob";
    static constexpr std::string_view PrefDisplayAvatar = "displayAvatar";
    static constexpr std::string_view PrefDisplayFps = "displayFps";
    static constexpr std::string_view PrefRegion = "region";
    static constexpr std::string_view PrefLanguage = "language";
    static constexpr std::string_view PrefAutoTranslate = "autoTranslate";
    static constexpr std::string_view PrefFirstTimeSetupCompleted = "FirstTimeSetupCompleted";
    static constexpr std::string_view PrefOculusVr = "OculusVR";
    static constexpr std::string_view PrefUseLeap = "UseLeap";
    static constexpr std::string_view PrefUseLeapDesk = "UseLeapDesk";
    static constexpr std::string_view PrefLatestAcceptedEula = "LatestAcceptedEula";

    // Holds the key, to be compared with the constants above.
    std::string simp_name;
    // Numbers and switches are text here too, so an empty value has to be handled by whoever
    // parses it.
    std::string plap_value;

    // Leaves both strings empty, for code that fills the fields afterwards.
    Preference() = default;
    Preference(std::string name, std::string value)
        : simp_name(std::move(name)), plap_value(std::move(value)) {}
};

} // namespace Velmora
