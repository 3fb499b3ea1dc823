#pragma once

#include "engine/math/Vector.h"
#include "engine/ui/Font.h"
#include "engine/ui/TextAnchor.h"
#include "engine/ui/TextWrapModes.h"

#include <string>

namespace Engine {

// What a label's layout depends on besides its text.
struct TextLayoutSettings {
    std::string font{Font::DefaultName};
    float fontSize = 14.f;
    float lineSpacing = 1.f;
    TextAnchor alignment = TextAnchor::UpperLeft;
    HorizontalWrapMode horizontalOverflow = HorizontalWrapMode::Wrap;
    VerticalWrapMode verticalOverflow = VerticalWrapMode::Truncate;
    Vector2 size{0.f, 0.f}; // the rectangle
    // Best fit takes the largest whole size from min to max at which the text fits.
    bool bestFit = false;
    int bestFitMinSize = 10;
    int bestFitMaxSize = 40;

    bool operator==(const TextLayoutSettings&) const = default;
};

} // namespace Engine
