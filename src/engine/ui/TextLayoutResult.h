#pragma once

#include "engine/math/Vector.h"

#include <cstddef>
#include <optional>
#include <vector>

namespace Engine {

// Positions are in pixels from the rectangle's upper-left corner, y growing downwards.
struct LaidOutCharacter {
    float x = 0.f;
    float advance = 0.f;
    std::size_t line = 0;
};

struct TextLine {
    std::size_t firstCharacter = 0;
    std::size_t characterCount = 0;
    float width = 0.f; // without the blanks it ends with
    float top = 0.f;
    float height = 0.f;
    float ascender = 0.f;
};

// The placed text: lines and characters (one per code point), what fits and what does not.
struct TextLayoutResult {
    float fontSize = 0.f; // after best fit
    std::vector<TextLine> lines;
    std::vector<LaidOutCharacter> characters;
    float width = 0.f;  // widest line
    float height = 0.f; // all lines, shown or not
    std::size_t characterCount = 0;
    std::size_t visibleCharacterCount = 0; // characters on the lines that are shown
    bool overflowing = false;              // the text does not fit its rectangle

    // The shown character under `point`, if any.
    std::optional<std::size_t> CharacterAt(Vector2 point) const;
};

} // namespace Engine
