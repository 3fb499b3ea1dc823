#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/ui/Text.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace Velmora {

// Sizes the text beside it from the accessibility base size, auto-sizes it when that makes it
// overflow, and turns it right-to-left for Arabic and Persian.
class GetFontSize : public Engine::Behaviour {
public:
    // Added to the base size; `max` and `min` bound the result (0: no bound).
    std::int32_t adjustment = 0;
    std::int32_t max = 0;
    std::int32_t min = 0;
    // The text beside the component, found when it wakes: a text with markup on is the rich text,
    // one without it the plain text.
    Engine::Ref<Engine::Text> textRenderer2;
    Engine::Ref<Engine::Text> textRenderer3;

    void Awake() override;
    // Applies the size and schedules the overflow and right-to-left checks; also run after a new text.
    void OnEnable() override;

    std::int32_t ChosenSize() const;
    // Reshaped with as many characters per line as fit `UIElementWidth` at the text's size.
    std::string RTLFix(std::string_view s, float UIElementWidth) const;

private:
    Engine::Routine WaitThenFixRTL();
    Engine::Routine CheckRichTextVisible();
    Engine::Routine CheckTextVisible();
};

} // namespace Velmora
