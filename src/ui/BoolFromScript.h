#pragma once

#include "engine/ui/Toggle.h"
#include "ui/ReflectionValueGrabber.h"

namespace Velmora {

// Shows a bound flag in a toggle each time it is enabled.
class BoolFromScript : public ReflectionValueGrabber {
public:
    Engine::Ref<Engine::Toggle> uiInput;

    void OnEnable() override;
};

} // namespace Velmora
