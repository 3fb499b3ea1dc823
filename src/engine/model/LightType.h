#pragma once

#include "engine/core/FieldCodec.h"

#include <string>
#include <string_view>

namespace Engine {

// A sun shining one way everywhere, or a lamp shining all round from its object, to a range.
enum class LightType { Directional, Point };

// Scene data names the type ("Directional", "Point").
template <> struct FieldCodec<LightType> {
    static bool Read(std::string_view text, LightType& out) {
        if (text == "Directional")
            out = LightType::Directional;
        else if (text == "Point")
            out = LightType::Point;
        else
            return false;
        return true;
    }
    static std::string Write(LightType type) { return type == LightType::Point ? "Point" : "Directional"; }
};

} // namespace Engine
