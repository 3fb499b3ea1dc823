/*
 * Writes a slider's number into a label, first on enabling and then on each change. Awake fills
 * missing references from the same object, and Listen subscribes and shows the current value. Show
 * passes the value through DisplayedValue, which a subclass can override, and FormatGrouped turns
 * the result into text.
 */
#include "ui/SliderValueDisplay.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/TypeRegistry.h"
#include "engine/text/Format.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

namespace Velmora {

ENGINE_REGISTER_TYPE(Velmora::SliderValueDisplay, Engine::Behaviour, "Velmora.SliderValueDisplay") {
    type.Field("slider", &SliderValueDisplay::slider)
        .Field("text", &SliderValueDisplay::text)
        .Field("unit", &SliderValueDisplay::unit)
        .Field("decimals", &SliderValueDisplay::decimals);
}

void SliderValueDisplay::Awake() {
    if (!slider) slider = GetComponent<Engine::Slider>();
    if (!text) text = GetComponent<Engine::Text>();
    if (!slider) Engine::Log::Error(GetTypeName() + "::Awake::No slider to show on " + name() + ".");
    if (!text) Engine::Log::Error(GetTypeName() + "::Awake::No text label to write on " + name() + ".");
}

void SliderValueDisplay::OnEnable() {
    Listen();
}

void SliderValueDisplay::Listen() {
    if (!slider) return;
    slider->onValueChanged.AddListener(*this, [this](float value) { Show(value); });
    // The event reports changes, so the starting value has to be written here.
    Show(slider->value());
}

void SliderValueDisplay::Show(float value) {
    if (text) text->SetText(FormatGrouped(DisplayedValue(value), decimals) + " " + unit);
}

std::string SliderValueDisplay::FormatGrouped(double value, int decimals) {
    std::string fixed = Engine::Format::Fixed(value, decimals);
    const std::size_t digitsStart = !fixed.empty() && fixed.front() == '-' ? 1 : 0;
    const std::size_t point = fixed.find('.');
    // With no decimal point, the digits run to the end of the text.
    const std::size_t digitsEnd = point == std::string::npos ? fixed.size() : point;
    std::string grouped = fixed.substr(0, digitsStart);
    for (std::size_t i = digitsStart; i < digitsEnd; ++i) {
        // A comma goes in where a multiple of three digits is left: in 1234567.50 digitsEnd is 7,
        // so commas precede i = 1 and i = 4, giving 1,234,567.50. The first test keeps a comma
        // from leading 123456 or following a minus sign.
        if (i > digitsStart && (digitsEnd - i) % 3 == 0) grouped += ',';
        grouped += fixed[i];
    }
    return grouped + fixed.substr(digitsEnd);
}

} // namespace Velmora
