#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

#include <cstdint>
#include <string>

namespace Engine {
class Text;
}

namespace Velmora {

class GraphicsSettingsMenu;

// Measures the frame rate in windows of 1/updateRate seconds, shows it on an optional label and,
// once per device, offers the graphics settings after two poor windows in a row.
class PerformanceTracker : public Engine::Behaviour {
public:
    // Loading hitches right after start are not measured.
    static constexpr float StartDelaySeconds = 7.f;

    std::int32_t frameCount = 0;
    float dt = 0.f;
    float fps = 100.f;
    float lastPeriodFps = 100.f;
    float updateRate = 0.2f;
    bool hasAsked = false;
    Engine::Ref<GraphicsSettingsMenu> graphicsSettingsMenu;
    float minAcceptedFrameRate = 15.f;
    Engine::Ref<Engine::Text> fpsLabel;
    bool isCounting = false;

    void Start() override;
    void Update() override;
    void StartCounting() { isCounting = true; }

    // A whole number with its thousands grouped ("1,234").
    static std::string GroupedDigits(std::int32_t value);

private:
    Engine::Routine StartCountingLater();
    void EndWindow();
    void Ask();
    Engine::Routine OpenGraphicsSettingsOnceTheQuestionCloses();
};

} // namespace Velmora
