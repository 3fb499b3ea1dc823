#pragma once

#include "engine/math/Color.h"

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

namespace Engine {

// How one character of a text is drawn, as its markup tags set it.
struct TextStyle {
    bool bold = false;
    bool italic = false;
    bool underline = false;
    bool strikethrough = false;
    std::optional<Color> color; // none: the label's colour
    std::optional<float> size;  // pixels; none: the label's size
    float sizeScale = 1.f;      // from a percentage size
    int link = -1;              // index into StyledText::links, -1 outside links

    bool operator==(const TextStyle&) const = default;
};

// A link range in characters (code points) of the shown text.
struct TextLink {
    std::string id;
    std::size_t firstCharacter = 0;
    std::size_t characterCount = 0;
};

// The characters a label shows, each with its style, and the link ranges among them.
struct StyledText {
    std::u32string characters;
    std::vector<TextStyle> styles; // one per character
    std::vector<TextLink> links;

    std::string ToUtf8() const;
    // The link holding character `index`, innermost first; none outside links.
    const TextLink* LinkAtCharacter(std::size_t index) const;
};

} // namespace Engine
