#pragma once

#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "ui/ReflectionValueGrabber.h"

namespace Velmora {

// Shows a bound text, each time it is enabled, in the first control set: the input field, the
// label, or the rich text label (centred).
class TextFromScript : public ReflectionValueGrabber {
public:
    Engine::Ref<Engine::InputField> uiInput;
    Engine::Ref<Engine::Text> uiText;
    Engine::Ref<Engine::Text> tmpUIText;

    void OnEnable() override;
};

} // namespace Velmora
