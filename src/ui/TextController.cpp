/*
 * Shows one line of text for a limited time. SetText writes the label, works out the countdown and
 * opens the line, while Update runs the countdown down and closes the line when it reaches zero.
 */
#include "ui/TextController.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/TypeRegistry.h"
#include "engine/text/Utf8.h"
#include "engine/ui/Text.h"
#include "ui/AccessibilitySettingsMenu.h"

namespace Velmora {

ENGINE_REGISTER_TYPE(Velmora::TextController, Velmora::HUD, "Velmora.TextController") {
    type.Field("timeToDisplay", &TextController::timeToDisplay)
        .Field("additionalTimePer100Chars", &TextController::additionalTimePer100Chars)
        .Field("additionalTime", &TextController::additionalTime)
        .Field("countdown", &TextController::countdown)
        .Field("text", &TextController::text)
        .Field("textElement", &TextController::textElement)
        .Method("SetText", &TextController::SetText);
}

void TextController::Awake() {
    ignoreInCount = true;
    openable = true;
    HUD::Awake();
}

void TextController::SetText(std::string tex) {
    heading.text = tex;
    // Has to be worked out before the text member is overwritten further down.
    const bool changed = tex != text;
    if (changed) {
        if (textElement) {
            // Object names and action messages come from scenarios and the service: never markup.
            textElement->richText = false;
            textElement->SetText(tex);
        } else {
            Engine::Log::Error("TextController::SetText::" + name() +
                               " has no text element to show the text in.");
        }
    }
    text = tex;
    if (tex.empty()) {
        close(false, false);
        return;
    }
    // Counted in 16-bit units, as the display-time rule was set for.
    const auto length = static_cast<float>(Engine::Utf8::Utf16Length(tex));
    additionalTime = additionalTimePer100Chars * (length / 100.f);
    // With the default fields and a readSpeed of 1, 200 units add 1.5 * 2 = 3 seconds to the basic
    // 3, so the line stays for 6 seconds; a readSpeed of 2 makes that 12.
    countdown = AccessibilitySettingsMenu::readSpeed * (timeToDisplay + additionalTime);
    // The same text on an open line needs only the new countdown set above.
    if (!isOpen || changed) open(false);
}

void TextController::Update() {
    if (!isOpen) return;
    countdown -= Engine::Time::deltaTime();
    if (countdown <= 0.f) close(false, false);
}

void TextController::open(bool) {
    // While openable is false the line stays hidden, although SetText has already stored the text
    // and countdown.
    if (!openable) return;
    isOpen = true;
    if (canvasUI) canvasUI->SetActive(true);
}

void TextController::close(bool, bool immediately) {
    // The caller's sound request is replaced by false, so no closing sound is asked for.
    HUD::close(false, immediately);
}

} // namespace Velmora
