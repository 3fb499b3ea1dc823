#pragma once

#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

#include <functional>
#include <string>
#include <string_view>

namespace Engine {
class Button;
class InputField;
class Text;
} // namespace Engine

namespace Velmora {

// What the message boxes do with their labels, buttons and text fields. A piece missing from the
// scene data is logged as "<where>::<field> not set." and skipped.
class BoxWidgets {
public:
    static void SetLabel(Engine::Text* label, std::string text, std::string_view where,
                         std::string_view field);
    // Replaces whatever code bound to the button before; the scene's own listeners stay.
    static void Rebind(Engine::Button* button, std::function<void()> action, std::string_view where,
                       std::string_view field);
    // Until the field accepts typing (it may still be hidden behind a closing menu): at each frame's
    // end, activate and select it.
    static Engine::Routine FocusInputField(Engine::Ref<Engine::InputField> field);
    static void ReportMissing(std::string_view where, std::string_view field);
};

} // namespace Velmora
