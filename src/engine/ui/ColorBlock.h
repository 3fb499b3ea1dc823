#pragma once

#include "engine/core/FieldCodec.h"
#include "engine/math/Color.h"

namespace Engine {

// The tints a selectable gives its graphic in each state.
struct ColorBlock {
    Color normalColor = Color::white;
    Color highlightedColor{0.96f, 0.96f, 0.96f, 1.f};
    Color pressedColor{0.78f, 0.78f, 0.78f, 1.f};
    Color selectedColor{0.96f, 0.96f, 0.96f, 1.f};
    Color disabledColor{0.78f, 0.78f, 0.78f, 0.5f};
    float colorMultiplier = 1.f;
    float fadeDuration = 0.1f;

    bool operator==(const ColorBlock&) const = default;
};

// In scene data: the five colours, the multiplier and the fade duration, separated by ";".
template <> struct FieldCodec<ColorBlock> {
    static bool Read(std::string_view text, ColorBlock& out);
    static std::string Write(const ColorBlock& block);
};

} // namespace Engine
