#pragma once

#include "ui/SliderValueDisplay.h"

namespace Velmora {

// A label showing a slider's value as a percentage of its maximum (the minimum is not subtracted).
// It takes over the slider's value-changed event: handlers added by code are removed first.
class SliderPercentageDisplay : public SliderValueDisplay {
public:
    void OnEnable() override;

protected:
    double DisplayedValue(float value) const override;
};

} // namespace Velmora
