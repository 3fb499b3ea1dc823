#pragma once

#include "engine/ui/Font.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/ILayoutElement.h"
#include "engine/ui/StyledText.h"
#include "engine/ui/TextLayoutResult.h"
#include "engine/ui/TextLayoutSettings.h"

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

// A text shown in its rectangle. With `richText` its markup tags are read rather than shown; text
// that came from outside (typed, downloaded, from files) is shown with it off. Measures come from the
// real font, so sizes, overflow and link hits are true without a window.
class Text : public Graphic, public ILayoutElement {
public:
    std::string text;
    bool richText = false;
    std::string font{Font::DefaultName};
    int fontSize = 14;
    float lineSpacing = 1.f;
    TextAnchor alignment = TextAnchor::UpperLeft;
    HorizontalWrapMode horizontalOverflow = HorizontalWrapMode::Wrap;
    VerticalWrapMode verticalOverflow = VerticalWrapMode::Truncate;
    // Best fit takes the largest size from min to max at which the text fits; fontSize is then unused.
    bool resizeTextForBestFit = false;
    int resizeTextMinSize = 10;
    int resizeTextMaxSize = 40;

    // A real change marks the layout that places the label for the next pass.
    void SetText(std::string value);

    const StyledText& styledText() const;
    // The layout in the current rectangle; redone when the text, a setting or the size changed.
    const TextLayoutResult& layout() const;
    // The size in use, after best fit.
    int fontSizeUsed() const { return static_cast<int>(layout().fontSize); }
    // Width of the longest line unwrapped; height of all lines wrapped to the current width.
    float preferredWidth() const override;
    float preferredHeight() const override;
    // The text does not fit its rectangle at the size in use.
    bool isTextOverflowing() const { return layout().overflowing; }
    // Characters (code points) of the shown text, markup excluded; those on the lines that fit.
    int characterCount() const { return static_cast<int>(layout().characterCount); }
    int visibleCharacterCount() const { return static_cast<int>(layout().visibleCharacterCount); }
    std::string visibleText() const;

    const std::vector<TextLink>& links() const { return styledText().links; }
    // The link under a screen point; none off the links.
    const TextLink* linkAt(const Vector2& screenPoint) const;

    // Replaces the text by `reshape` of it, unless the current text is already the result of an
    // earlier reshaping: re-enabling a label must not reverse it back.
    void ReshapeRightToLeft(const std::function<std::string(std::string_view)>& reshape);
    bool isRightToLeftReshaped() const { return rightToLeftReshaped && text == reshapedText; }

private:
    TextLayoutSettings Settings() const;

    struct StyledCache {
        std::string text;
        bool richText = false;
        bool valid = false;
        StyledText styled;
    };
    struct LayoutCache {
        TextLayoutSettings settings;
        bool valid = false;
        TextLayoutResult result;
    };
    mutable StyledCache styledCache;
    mutable LayoutCache layoutCache;
    bool rightToLeftReshaped = false;
    std::string reshapedText;
};

} // namespace Engine
