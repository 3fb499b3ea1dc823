/*
 * Applies a computed font size on enabling and leaves whatever depends on the finished layout to
 * coroutines that resume two frame ends later. Awake puts the neighbouring text into at most one
 * of two references, so either the rich or the plain branch runs. The overflow checks turn on best
 * fit only for a text that does not fit, and the right-to-left step mirrors the alignment and
 * reshapes the text by its measured width.
 */
#include "ui/GetFontSize.h"

#include "engine/core/Log.h"
#include "engine/core/TypeRegistry.h"
#include "engine/text/Localization.h"
#include "engine/text/Rounding.h"
#include "engine/ui/RectTransform.h"
#include "ui/AccessibilitySettingsMenu.h"

namespace Velmora {

ENGINE_REGISTER_TYPE(Velmora::GetFontSize, Engine::Behaviour, "Velmora.GetFontSize") {
    type.Field("adjustment", &GetFontSize::adjustment)
        .Field("max", &GetFontSize::max)
        .Field("min", &GetFontSize::min);
}

namespace {
constexpr int autoSizeMinimum = 10;
constexpr int fontSizeWithoutText = 20;

bool Usable(const Engine::Ref<Engine::Text>& text) {
    return text && text->isActiveAndEnabled();
}

// The best-fit maximum equals the chosen size, so auto-sizing, once switched on, can shrink the
// text but not enlarge it.
void ApplySize(Engine::Text& text, int size) {
    text.fontSize = size;
    text.resizeTextMaxSize = size;
    text.resizeTextMinSize = autoSizeMinimum;
}

bool IsRightToLeftForLabels(const std::string& code) {
    return code == "ar" || code == "fa";
}

// Every left-aligned row turns right-aligned; centred and right-aligned texts stay.
Engine::TextAnchor Mirrored(Engine::TextAnchor anchor) {
    using Engine::TextAnchor;
    // Mirroring twice gives the same result as once, because right-aligned values fall through to
    // the default. OnEnable can therefore run again without turning the text back.
    switch (anchor) {
    case TextAnchor::UpperLeft:
        return TextAnchor::UpperRight;
    case TextAnchor::MiddleLeft:
        return TextAnchor::MiddleRight;
    case TextAnchor::LowerLeft:
        return TextAnchor::LowerRight;
    default:
        return anchor;
    }
}

// The first frame end may belong to the frame that enabled the component; the second lies a full
// frame later, when the new size has been laid out.
Engine::Routine TwoFramesEnded() {
    co_await Engine::EndOfFrame();
    co_await Engine::EndOfFrame();
}
} // namespace

void GetFontSize::Awake() {
    auto* text = GetComponent<Engine::Text>();
    textRenderer2 = text && text->richText ? text : nullptr;
    textRenderer3 = text && !text->richText ? text : nullptr;
}

std::int32_t GetFontSize::ChosenSize() const {
    // With a base of 20 and an adjustment of 6 the size is 26, and a max of 24 cuts it to 24. The
    // minimum is tested last, so it wins if the two bounds cross.
    std::int32_t size = adjustment + AccessibilitySettingsMenu::baseFontSize;
    if (max != 0 && max < size) size = max;
    if (min != 0 && size < min) size = min;
    return size;
}

void GetFontSize::OnEnable() {
    // Starting this before the size is set does no harm to the order: the routine first waits two
    // frame ends, so RTLFix reads the size applied below.
    StartCoroutine(WaitThenFixRTL());
    const std::int32_t size = ChosenSize();
    if (Usable(textRenderer2)) {
        ApplySize(*textRenderer2, size);
        StartCoroutine(CheckRichTextVisible());
    }
    if (Usable(textRenderer3)) {
        ApplySize(*textRenderer3, size);
        StartCoroutine(CheckTextVisible());
    }
}

std::string GetFontSize::RTLFix(std::string_view s, float UIElementWidth) const {
    float fontSize = fontSizeWithoutText;
    if (textRenderer2)
        fontSize = static_cast<float>(textRenderer2->fontSize);
    else if (textRenderer3)
        fontSize = static_cast<float>(textRenderer3->fontSize);
    // A character is taken to be the font size divided by 2.25 wide. At size 18 that is 8, so a
    // width of 400 gives 50 characters per line.
    const std::int32_t charactersPerLine = Engine::Rounding::RoundToEven(UIElementWidth / (fontSize / 2.25f));
    return Engine::Localization::ApplyRTLfix(s, charactersPerLine, true);
}

Engine::Routine GetFontSize::WaitThenFixRTL() {
    co_await TwoFramesEnded();
    // The language is read after the wait, so the one current at that moment decides.
    if (!IsRightToLeftForLabels(Engine::Localization::CurrentLanguageCode())) co_return;
    if (Engine::Text* rich = textRenderer2.Get()) {
        rich->alignment = Mirrored(rich->alignment);
        const float width = rich->layout().width;
        rich->ReshapeRightToLeft([this, width](std::string_view s) { return RTLFix(s, width); });
    } else if (Engine::Text* plain = textRenderer3.Get()) {
        plain->alignment = Mirrored(plain->alignment);
        // Without a rect transform the width is 0, which gives 0 characters per line.
        const float width = plain->rectTransform() ? plain->rectTransform()->rect().width : 0.f;
        plain->ReshapeRightToLeft([this, width](std::string_view s) { return RTLFix(s, width); });
    }
}

Engine::Routine GetFontSize::CheckRichTextVisible() {
    co_await TwoFramesEnded();
    Engine::Text* rich = textRenderer2.Get();
    if (!rich || !rich->isTextOverflowing()) co_return;
    Engine::Log::Warning("Setting font size made the text truncate - fixed dynamically [" +
                         gameObject().name + "]");
    rich->resizeTextForBestFit = true;
}

Engine::Routine GetFontSize::CheckTextVisible() {
    co_await TwoFramesEnded();
    Engine::Text* plain = textRenderer3.Get();
    // Fewer visible characters than the text holds, say 120 of 150, means that part of it was cut
    // off.
    if (plain && plain->visibleCharacterCount() < plain->characterCount()) plain->resizeTextForBestFit = true;
}

} // namespace Velmora
