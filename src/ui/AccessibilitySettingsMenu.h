#pragma once

#include "core/UserSettings.h"
#include "engine/core/Ref.h"
#include "ui/SettingsMenu.h"

#include <cstdint>

namespace Engine {
class GameObject;
}

namespace Velmora {

// Reading speed, text size, tutorial hints, the bug-report button and the family mode.
class AccessibilitySettingsMenu : public SettingsMenu {
public:
    static constexpr std::int32_t MinFontSize = 10;
    static constexpr std::int32_t MaxFontSize = 40;
    // What a device that never stored a size gets.
    static constexpr std::int32_t DefaultFontSize = 28;
    // After this many completed scenarios every load turns the tutorial hints off.
    static constexpr std::int32_t ScenariosBeforeTutorialOff = 3;

    // Text size before each label's own adjustment.
    inline static std::int32_t baseFontSize = 22;
    // Factor on the display time of timed texts and speech bubbles.
    inline static float& readSpeed = UserSettings::readSpeed;
    inline static std::int32_t& tutorialMode = UserSettings::tutorialMode;
    inline static bool displayBugButton = true;
    // Family mode: no weapons.
    inline static bool& PG13mode = UserSettings::PG13mode;

    Engine::Ref<Engine::GameObject> bugButton;

    void OnInit() override;
    void Save() override;
    void LoadPreferences() override;

    void SetReadSpeed(float f);
    void SetFontSize(std::int32_t fs);
    // From a slider: rounded, halves to even.
    void SetFontSize(float fs);
    void SetDisplayBugButton(bool b);
    void SetPG13Mode(bool b);
    void TutorialOn();
    void TutorialOff();
    // Also run when the local player starts.
    void CheckTutorialMode();
};

} // namespace Velmora
