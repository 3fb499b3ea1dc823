#pragma once

#include "core/UserSettings.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "ui/SettingsMenu.h"

#include <cstdint>

namespace Engine {
class Slider;
}

namespace Velmora {

// Display settings: the player's own body, the frame counter, shader detail, how many background
// characters and cars the world keeps, and the screen's resolution (a scale of the native size or
// one of the supported resolutions).
class GraphicsSettingsMenu : public SettingsMenu {
public:
    // Device-only keys; the display flags are per-user preferences.
    static constexpr const char* ShaderLodKey = "shaderLOD";
    static constexpr const char* MaxNpcsKey = "maxNPCs";
    static constexpr const char* MaxCarsKey = "maxCars";
    static constexpr const char* ResolutionScaleKey = "resolutionScale";
    static constexpr const char* ResolutionSelectedKey = "resolutionSelected";
    static constexpr std::int32_t MinShaderQuality = 100;
    static constexpr std::int32_t MaxNpcsLimit = 20;
    static constexpr std::int32_t MaxCarsLimit = 10;
    // The background limits when nothing is stored.
    static constexpr std::int32_t DefaultStoredLimit = 2;
    // A burst of scale changes (a dragged slider) applies only its last value, this long after it.
    static constexpr float ResolutionScaleDelaySeconds = 1.f;

    // Hidden while this menu is open.
    Engine::Ref<Engine::GameObject> flyThroughCamera;
    Engine::Ref<Engine::GameObject> fpsCounter;

    // Applied to the avatar when this menu closes.
    inline static bool displayAvatar = true;
    inline static bool displayFps = true;
    // The most detailed shader level the renderer uses.
    inline static std::int32_t shaderQuality = 1000;
    // The user's setting record's field of the same name, which the pedestrian spawners read.
    inline static std::int32_t& maxNonCriticalNPCs = UserSettings::maxNonCriticalNPCs;
    inline static std::int32_t maxNonCriticalCars = 5;
    // Factor on the native screen size; 0 until a scale is applied.
    inline static float resolutionScale = 0.f;
    inline static std::int32_t resolutionSelected = 0;
    inline static std::int32_t nativeResolutionWidth = 0;
    inline static std::int32_t nativeResolutionHeight = 0;
    // The pending scale change, if any.
    inline static Engine::Coroutine lastRoutine;

    void OnInit() override;
    void LoadPreferences() override;
    void Save() override;
    void open(bool playSound) override;

    void SetDisplayPlayerAvatar(bool b) { displayAvatar = b; }
    void SetDisplayFps(bool b);
    // Never below the minimum shader quality.
    void SetShaderQuality(std::int32_t q);
    void SetMaxNonCriticalNPCs(std::int32_t q);
    // Also limits the traffic at once where there is traffic.
    void SetMaxNonCriticalCars(std::int32_t q);
    // The slider's value rounded, halves to even; nothing without a slider.
    void SetShaderQuality(Engine::Slider* slider);
    void SetMaxNonCriticalNPCs(Engine::Slider* slider);
    void SetMaxNonCriticalCars(Engine::Slider* slider);
    // `percent` is a factor: 1 is the native size. Applied after the delay, replacing a pending one;
    // a factor of 0 or less is refused (logged).
    void SetResolutionScale(float percent);
    // An index into the supported resolutions; any other index is ignored.
    void SetResolution(std::int32_t selected);

private:
    Engine::Routine ApplyResolutionScaleLater(float percent);
    void DelayedSetResolutionScale(float percent);
};

} // namespace Velmora
