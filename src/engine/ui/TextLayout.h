#pragma once

#include "engine/ui/StyledText.h"
#include "engine/ui/TextLayoutResult.h"
#include "engine/ui/TextLayoutSettings.h"

#include <string>

namespace Engine {

// Places a styled text in a rectangle: shapes it with its fonts, breaks lines at blanks (inside a
// word only when the word alone is too wide), aligns the lines and finds what fits.
class TextLayout {
public:
    static TextLayoutResult Build(const StyledText& text, const TextLayoutSettings& settings);
    // The characters on the shown lines, whole characters only.
    static std::string VisibleText(const StyledText& text, const TextLayoutResult& layout);

private:
    static TextLayoutResult BuildAtSize(const StyledText& text, const TextLayoutSettings& settings,
                                        float size);
};

} // namespace Engine
