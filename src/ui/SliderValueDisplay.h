#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

#include <cstdint>
#include <string>

namespace Engine {
class Slider;
class Text;
} // namespace Engine

namespace Velmora {

// A label showing a slider's value with a unit, kept up to date while enabled.
class SliderValueDisplay : public Engine::Behaviour {
public:
    Engine::Ref<Engine::Slider> slider;
    Engine::Ref<Engine::Text> text;
    // Appended after a blank.
    std::string unit;
    std::uint8_t decimals = 2;

    void Awake() override;
    // The handler added here goes when this display is disabled.
    void OnEnable() override;

    // `value` with `decimals` decimal places, digit groups of three split by ",".
    static std::string FormatGrouped(double value, int decimals);

protected:
    // The number shown for the slider's value.
    virtual double DisplayedValue(float value) const { return value; }
    void Listen();
    void Show(float value);
};

} // namespace Velmora
