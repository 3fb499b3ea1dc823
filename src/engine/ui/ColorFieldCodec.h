#pragma once

#include "engine/core/FieldCodec.h"
#include "engine/math/Color.h"

namespace Engine {

// Colours in scene data: "#RRGGBB", "#RRGGBBAA", or three or four numbers in 0..1.
template <> struct FieldCodec<Color> {
    static bool Read(std::string_view text, Color& out) {
        if (!text.empty() && text.front() == '#') return Color::TryParseHex(text, out);
        float values[4] = {0.f, 0.f, 0.f, 1.f};
        if (!VectorText::Read(text, values, 4) && !VectorText::Read(text, values, 3)) return false;
        out = {values[0], values[1], values[2], values[3]};
        return true;
    }
    static std::string Write(const Color& c) {
        const float values[4] = {c.r, c.g, c.b, c.a};
        return VectorText::Write(values, 4);
    }
};

} // namespace Engine
