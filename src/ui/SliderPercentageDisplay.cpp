#include "ui/SliderPercentageDisplay.h"

#include "engine/core/TypeRegistry.h"
#include "engine/ui/Slider.h"

namespace Velmora {

ENGINE_REGISTER_TYPE(Velmora::SliderPercentageDisplay, Velmora::SliderValueDisplay,
                     "Velmora.SliderPercentageDisplay") {}

void SliderPercentageDisplay::OnEnable() {
    if (slider) slider->onValueChanged.RemoveAllListeners();
    Listen();
}

double SliderPercentageDisplay::DisplayedValue(float value) const {
    const float maximum = slider ? slider->maxValue() : 0.f;
    // A slider whose maximum is 0 has no percentage to show; 0 rather than an infinite number.
    return maximum == 0.f ? 0.0 : static_cast<double>(value) / maximum * 100.0;
}

} // namespace Velmora
