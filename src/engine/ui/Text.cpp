/*
 * Turns a label's string into styled characters and those into a laid-out result, each step cached
 * and rebuilt on demand. The styled cache is keyed on the text and the richText flag, the layout
 * cache on the settings, and rebuilding the first invalidates the second. Size queries and link
 * lookup build on the same two steps.
 */
#include "engine/ui/Text.h"

#include "engine/core/TypeRegistry.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RichText.h"
#include "engine/ui/TextLayout.h"

namespace Engine {

ENGINE_REGISTER_TYPE(Engine::Text, Engine::Graphic, "Engine.Text") {
    type.Field("text", &Text::text)
        .Field("richText", &Text::richText)
        .Field("font", &Text::font)
        .Field("fontSize", &Text::fontSize)
        .Field("lineSpacing", &Text::lineSpacing)
        .Field("alignment", &Text::alignment)
        .Field("horizontalOverflow", &Text::horizontalOverflow)
        .Field("verticalOverflow", &Text::verticalOverflow)
        .Field("resizeTextForBestFit", &Text::resizeTextForBestFit)
        .Field("resizeTextMinSize", &Text::resizeTextMinSize)
        .Field("resizeTextMaxSize", &Text::resizeTextMaxSize)
        .Method("SetText", &Text::SetText);
}

void Text::SetText(std::string value) {
    if (value == text) return;
    text = std::move(value);
    SetLayoutDirty();
}

// Compares the fields themselves, so a direct write to `text` or `richText` is noticed without
// SetText. The returned reference is to the cache, whose content the next rebuild replaces.
const StyledText& Text::styledText() const {
    auto& cache = styledCache;
    if (!cache.valid || cache.text != text || cache.richText != richText) {
        cache.styled = RichText::Read(text, richText);
        cache.text = text;
        cache.richText = richText;
        cache.valid = true;
        // The layout cache compares only settings, so without this a new text in the same box
        // would keep its old layout.
        layoutCache.valid = false;
    }
    return cache.styled;
}

TextLayoutSettings Text::Settings() const {
    TextLayoutSettings settings;
    settings.font = font;
    settings.fontSize = static_cast<float>(fontSize);
    settings.lineSpacing = lineSpacing;
    settings.alignment = alignment;
    settings.horizontalOverflow = horizontalOverflow;
    settings.verticalOverflow = verticalOverflow;
    if (const auto* rect = rectTransform()) settings.size = rect->rect().size();
    settings.bestFit = resizeTextForBestFit;
    settings.bestFitMinSize = resizeTextMinSize;
    settings.bestFitMaxSize = resizeTextMaxSize;
    return settings;
}

const TextLayoutResult& Text::layout() const {
    // Has to run before the cache test below, because it may clear layoutCache.valid.
    const StyledText& styled = styledText();
    const TextLayoutSettings settings = Settings();
    if (!layoutCache.valid || !(layoutCache.settings == settings)) {
        layoutCache.result = TextLayout::Build(styled, settings);
        layoutCache.settings = settings;
        layoutCache.valid = true;
    }
    return layoutCache.result;
}

// Measures with wrapping and best fit off, so the current box does not limit the answer. It builds
// a fresh layout on each call and leaves the cached one alone.
float Text::preferredWidth() const {
    auto settings = Settings();
    settings.horizontalOverflow = HorizontalWrapMode::Overflow;
    settings.verticalOverflow = VerticalWrapMode::Overflow;
    settings.bestFit = false;
    return TextLayout::Build(styledText(), settings).width;
}

// Keeps the horizontal mode, unlike preferredWidth, so text that wraps is measured at the box's
// current width.
float Text::preferredHeight() const {
    auto settings = Settings();
    settings.verticalOverflow = VerticalWrapMode::Overflow;
    settings.bestFit = false;
    return TextLayout::Build(styledText(), settings).height;
}

std::string Text::visibleText() const {
    return TextLayout::VisibleText(styledText(), layout());
}

const TextLink* Text::linkAt(const Vector2& screenPoint) const {
    const auto* rect = rectTransform();
    // Leaves early when there are no links, which spares building a layout.
    if (!rect || links().empty()) return nullptr;
    const Vector2 local = rect->ScreenToLocal(screenPoint);
    const Rect bounds = rect->rect();
    // Layout positions run from the upper-left corner downwards.
    const auto character = layout().CharacterAt({local.x - bounds.xMin(), bounds.yMax() - local.y});
    return character ? styledText().LinkAtCharacter(*character) : nullptr;
}

void Text::ReshapeRightToLeft(const std::function<std::string(std::string_view)>& reshape) {
    // Stops a second call from feeding already reshaped text to `reshape` again.
    if (isRightToLeftReshaped()) return;
    SetText(reshape(text));
    rightToLeftReshaped = true;
    // Taken after SetText, so it records the reshaped text, not the original.
    reshapedText = text;
}

} // namespace Engine
