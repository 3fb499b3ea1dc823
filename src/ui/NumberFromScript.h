#pragma once

#include "engine/core/Log.h"
#include "engine/ui/Scrollbar.h"
#include "engine/ui/Slider.h"
#include "ui/ReflectionValueGrabber.h"

#include <string>

namespace Velmora {

// Shows a bound number in a scrollbar, a slider or both each time it is enabled. Setting them
// fires their change bindings, so the bound settings operation hears the value it already holds.
template <typename Number> class NumberFromScript : public ReflectionValueGrabber {
public:
    Engine::Ref<Engine::Scrollbar> uiInput;
    Engine::Ref<Engine::Slider> uiSlider;

    void OnEnable() override {
        sourceScript = FindSourceComponent();
        Number value{};
        if (!ReadBoundValue(value)) return;
        if (Engine::Scrollbar* scrollbar = uiInput.Get()) scrollbar->SetValue(static_cast<float>(value));
        if (Engine::Slider* slider = uiSlider.Get()) slider->SetValue(static_cast<float>(value));
        if (!uiInput && !uiSlider)
            Engine::Log::Warning(gameObject().name + "::" + GetType().shortName +
                                 "::OnEnable::No scrollbar or slider set to show " + nameOfProperty + " in.");
    }
};

} // namespace Velmora
