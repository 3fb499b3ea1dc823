/*
 * Holds the display settings in statics shared by all instances and applies them to the engine and
 * the traffic. Loaded values, slider events and direct calls meet in the integer setters, which is
 * why the limits are enforced there. Save writes the display flags, the shader level and the two
 * background limits; the resolution setters store their own values once applied. A scale change
 * waits in a coroutine first, so that a newer one can replace it.
 */
#include "ui/GraphicsSettingsMenu.h"

#include "engine/core/Log.h"
#include "engine/core/StaticFields.h"
#include "engine/core/StaticResets.h"
#include "engine/core/RenderQuality.h"
#include "engine/input/Screen.h"
#include "engine/input/ScreenResolutions.h"
#include "engine/text/InvariantNumber.h"
#include "engine/text/Rounding.h"
#include "engine/ui/Slider.h"
#include "online/Preference.h"
#include "world/ITrafficSpawner.h"

#include <algorithm>

namespace Velmora {

namespace {
using Self = GraphicsSettingsMenu;
using SliderSetter = void (Self::*)(Engine::Slider*);
} // namespace

// Three setters are overloaded, so the cast picks the slider version; the bare name would be
// ambiguous. The integer versions are not registered.
ENGINE_REGISTER_TYPE(Velmora::GraphicsSettingsMenu, Velmora::SettingsMenu, "Velmora.GraphicsSettingsMenu") {
    type.Field("flyThroughCamera", &Self::flyThroughCamera)
        .Field("fpsCounter", &Self::fpsCounter)
        .Method("SetDisplayPlayerAvatar", &Self::SetDisplayPlayerAvatar)
        .Method("SetDisplayFps", &Self::SetDisplayFps)
        .Method("SetShaderQuality", static_cast<SliderSetter>(&Self::SetShaderQuality))
        .Method("SetMaxNonCriticalNPCs", static_cast<SliderSetter>(&Self::SetMaxNonCriticalNPCs))
        .Method("SetMaxNonCriticalCars", static_cast<SliderSetter>(&Self::SetMaxNonCriticalCars))
        .Method("SetResolutionScale", &Self::SetResolutionScale)
        .Method("SetResolution", &Self::SetResolution);
    Engine::StaticFields::Add<Self>("displayAvatar", &Self::displayAvatar);
    Engine::StaticFields::Add<Self>("displayFps", &Self::displayFps);
    Engine::StaticFields::Add<Self>("shaderQuality", &Self::shaderQuality);
    Engine::StaticFields::Add<Self>("maxNonCriticalNPCs", &Self::maxNonCriticalNPCs);
    Engine::StaticFields::Add<Self>("maxNonCriticalCars", &Self::maxNonCriticalCars);
    Engine::StaticFields::Add<Self>("resolutionScale", &Self::resolutionScale);
    Engine::StaticFields::Add<Self>("resolutionSelected", &Self::resolutionSelected);
}

namespace {
// maxNonCriticalNPCs is a reference, so its reset writes through to UserSettings. The routine
// handle is only forgotten here, not stopped.
Engine::StaticReset reset{[] {
    Self::displayAvatar = true;
    Self::displayFps = true;
    Self::shaderQuality = 1000;
    Self::maxNonCriticalNPCs = 5;
    Self::maxNonCriticalCars = 5;
    Self::resolutionScale = 0.f;
    Self::resolutionSelected = 0;
    Self::nativeResolutionWidth = 0;
    Self::nativeResolutionHeight = 0;
    Self::lastRoutine = {};
}};
} // namespace

void GraphicsSettingsMenu::OnInit() {
    // Taken before loading, because a stored scale is a factor of this size and the screen no
    // longer reports it once a scale is applied.
    nativeResolutionWidth = Engine::Screen::width();
    nativeResolutionHeight = Engine::Screen::height();
    LoadPreferences();
}

void GraphicsSettingsMenu::LoadPreferences() {
    ReadPreference(Preference::PrefDisplayAvatar, displayAvatar);
    // Goes through the setter so that the counter object follows the flag; the avatar flag above
    // is only stored.
    if (ReadPreference(Preference::PrefDisplayFps, displayFps)) SetDisplayFps(displayFps);
    // The shader level is touched only if one is stored; otherwise the static keeps its value.
    if (std::int32_t stored = shaderQuality; ReadDeviceSetting(ShaderLodKey, stored))
        SetShaderQuality(stored);
    // Unlike the shader level, both background limits are set even when nothing is stored: the
    // local keeps 2 and replaces the static's starting value of 5.
    std::int32_t npcs = DefaultStoredLimit;
    ReadDeviceSetting(MaxNpcsKey, npcs);
    SetMaxNonCriticalNPCs(npcs);
    std::int32_t cars = DefaultStoredLimit;
    ReadDeviceSetting(MaxCarsKey, cars);
    SetMaxNonCriticalCars(cars);
    if (ReadDeviceSetting(ResolutionScaleKey, resolutionScale)) SetResolutionScale(resolutionScale);
}

void GraphicsSettingsMenu::Save() {
    SavePreference(Preference::PrefDisplayAvatar, displayAvatar);
    SavePreference(Preference::PrefDisplayFps, displayFps);
    SaveDeviceSetting(ShaderLodKey, shaderQuality);
    SaveDeviceSetting(MaxNpcsKey, maxNonCriticalNPCs);
    SaveDeviceSetting(MaxCarsKey, maxNonCriticalCars);
    Engine::RenderQuality::SetMaximumShaderLod(shaderQuality);
}

void GraphicsSettingsMenu::open(bool playSound) {
    (void)playSound; // this menu always opens with its sound
    if (Engine::GameObject* camera = flyThroughCamera.Get()) camera->SetActive(false);
    SettingsMenu::open(true);
}

void GraphicsSettingsMenu::SetDisplayFps(bool b) {
    displayFps = b;
    if (Engine::GameObject* counter = fpsCounter.Get()) counter->SetActive(b);
}

void GraphicsSettingsMenu::SetShaderQuality(std::int32_t q) {
    // Bounded from below only: 40 becomes 100, while 1000 stays.
    shaderQuality = std::max(q, MinShaderQuality);
    Engine::RenderQuality::SetMaximumShaderLod(shaderQuality);
}

void GraphicsSettingsMenu::SetMaxNonCriticalNPCs(std::int32_t q) {
    // Bounded from above only: 35 becomes 20, while 7 stays. The write goes through the reference,
    // so UserSettings holds the new limit at once.
    maxNonCriticalNPCs = std::min(q, MaxNpcsLimit);
}

void GraphicsSettingsMenu::SetMaxNonCriticalCars(std::int32_t q) {
    maxNonCriticalCars = std::min(q, MaxCarsLimit);
    // Without a spawner the limit just stays in the static, where GetMaxCarsSetting picks it up
    // when it starts in a scene.
    if (ITrafficSpawner* traffic = ITrafficSpawner::Main())
        traffic->SetCarCounts(maxNonCriticalCars, maxNonCriticalCars);
}

void GraphicsSettingsMenu::SetShaderQuality(Engine::Slider* slider) {
    // Halves go to the even neighbour, so 250.5 becomes 250 and 251.5 becomes 252; the integer
    // setter then applies the minimum.
    if (slider) SetShaderQuality(Engine::Rounding::RoundToEven(slider->value()));
}

void GraphicsSettingsMenu::SetMaxNonCriticalNPCs(Engine::Slider* slider) {
    if (slider) SetMaxNonCriticalNPCs(Engine::Rounding::RoundToEven(slider->value()));
}

void GraphicsSettingsMenu::SetMaxNonCriticalCars(Engine::Slider* slider) {
    if (slider) SetMaxNonCriticalCars(Engine::Rounding::RoundToEven(slider->value()));
}

// The negated comparison below also refuses not-a-number, which a test for `percent <= 0` would
// let through.
void GraphicsSettingsMenu::SetResolutionScale(float percent) {
    // A screen of no pixels cannot be shown; a stored or dragged zero must not be applied or kept.
    if (!(percent > 0.f)) {
        Engine::Log::Warning("GraphicsSettingsMenu::SetResolutionScale::Refused a scale of " +
                             Engine::InvariantNumber::Format(percent) + ".");
        return;
    }
    // Each accepted call restarts the wait. With 0.8 requested at 0 s and 0.6 at 0.4 s, only 0.6
    // is applied, at about 1.4 s.
    if (lastRoutine) StopCoroutine(lastRoutine);
    lastRoutine = StartCoroutine(ApplyResolutionScaleLater(percent));
}

Engine::Routine GraphicsSettingsMenu::ApplyResolutionScaleLater(float percent) {
    co_await Engine::WaitForSeconds(ResolutionScaleDelaySeconds);
    // The wait is over, so the handle is cleared before applying; from here no scale change counts
    // as pending.
    lastRoutine = {};
    DelayedSetResolutionScale(percent);
}

void GraphicsSettingsMenu::DelayedSetResolutionScale(float percent) {
    Engine::Log::Info("GraphicsSettingsMenu::DelayedSetResolutionScale::Setting resolution to scale " +
                      Engine::InvariantNumber::Format(percent));
    // The factor multiplies the native size, not the current one, so repeated changes do not
    // compound. On a 1920 by 1080 screen, 0.75 gives 1440 by 810.
    Engine::Screen::SetResolution(Engine::Rounding::RoundToEven(static_cast<float>(nativeResolutionWidth) * percent),
                                  Engine::Rounding::RoundToEven(static_cast<float>(nativeResolutionHeight) * percent),
                                  true);
    // Stored only once applied, so a value replaced during the delay is never written.
    SaveDeviceSetting(ResolutionScaleKey, percent);
    resolutionScale = percent;
}

void GraphicsSettingsMenu::SetResolution(std::int32_t selected) {
    const auto& resolutions = Engine::ScreenResolutions::supported();
    // Negative values are ruled out before the cast to an unsigned type. With 12 resolutions, 0 to
    // 11 are accepted, and a refused index changes and stores nothing.
    if (selected < 0 || static_cast<std::size_t>(selected) >= resolutions.size()) return;
    const Engine::ScreenResolution& chosen = resolutions[static_cast<std::size_t>(selected)];
    Engine::Screen::SetResolution(chosen.width, chosen.height, true);
    SaveDeviceSetting(ResolutionSelectedKey, selected);
    resolutionSelected = selected;
}

} // namespace Velmora
