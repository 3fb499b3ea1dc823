#pragma once

#include "engine/math/Color32.h"

#include <string_view>

namespace Engine {

// Linear colour channels in 0..1 (values outside are kept; conversions to 8 bits clamp them).
struct Color {
    float r = 0.f;
    float g = 0.f;
    float b = 0.f;
    float a = 1.f;

    static const Color white;
    static const Color black;
    static const Color clear;
    static const Color red;
    static const Color green;
    static const Color blue;
    static const Color yellow;
    static const Color grey;

    bool operator==(const Color&) const = default;

    static Color Lerp(const Color& from, const Color& to, float t);

    Color32 ToColor32() const;
    static Color FromColor32(const Color32& color);

    // Reads "#RRGGBB" or "#RRGGBBAA" (either letter case); on any other text returns false and
    // leaves `color` as it was.
    static bool TryParseHex(std::string_view text, Color& color);
};

inline constexpr Color Color::white{1.f, 1.f, 1.f, 1.f};
inline constexpr Color Color::black{0.f, 0.f, 0.f, 1.f};
inline constexpr Color Color::clear{0.f, 0.f, 0.f, 0.f};
inline constexpr Color Color::red{1.f, 0.f, 0.f, 1.f};
inline constexpr Color Color::green{0.f, 1.f, 0.f, 1.f};
inline constexpr Color Color::blue{0.f, 0.f, 1.f, 1.f};
inline constexpr Color Color::yellow{1.f, 1.f, 0.f, 1.f};
inline constexpr Color Color::grey{0.5f, 0.5f, 0.5f, 1.f};

} // namespace Engine
