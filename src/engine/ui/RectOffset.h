/*
 * Holds four whole-number paddings with their sums per axis, and converts them to and from the
 * four-number text kept in scene data.
 */
#pragma once

#include "engine/core/FieldCodec.h"

#include <string>
#include <string_view>

namespace Engine {

// Padding inside a rectangle, in canvas units.
struct RectOffset {
    int left = 0;
    int right = 0;
    int top = 0;
    int bottom = 0;

    int horizontal() const { return left + right; }
    int vertical() const { return top + bottom; }
    bool operator==(const RectOffset&) const = default;
};

// In scene data: "left right top bottom".
template <> struct FieldCodec<RectOffset> {
    static bool Read(std::string_view text, RectOffset& out) {
        float values[4];
        if (!VectorText::Read(text, values, 4)) return false;
        // The casts drop fractions toward zero, so "1.9 0 0 0" gives a left of 1. A failed read
        // has already returned, leaving `out` as it was.
        out = {static_cast<int>(values[0]), static_cast<int>(values[1]), static_cast<int>(values[2]),
               static_cast<int>(values[3])};
        return true;
    }
    static std::string Write(const RectOffset& o) {
        const float values[4] = {float(o.left), float(o.right), float(o.top), float(o.bottom)};
        return VectorText::Write(values, 4);
    }
};

} // namespace Engine
