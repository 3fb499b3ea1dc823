#pragma once

#include "engine/core/FieldCodec.h"

#include <string>
#include <string_view>

namespace Engine {

// Normal follows game time (stops while the game is paused); UnscaledTime follows real frame time,
// for interfaces that animate while paused.
enum class AnimatorUpdateMode { Normal, UnscaledTime };

// Scene data names the mode ("Normal", "UnscaledTime") or gives its number.
template <> struct FieldCodec<AnimatorUpdateMode> {
    static bool Read(std::string_view text, AnimatorUpdateMode& out) {
        if (text == "Normal" || text == "0")
            out = AnimatorUpdateMode::Normal;
        else if (text == "UnscaledTime" || text == "1")
            out = AnimatorUpdateMode::UnscaledTime;
        else
            return false;
        return true;
    }
    static std::string Write(AnimatorUpdateMode mode) {
        return mode == AnimatorUpdateMode::UnscaledTime ? "UnscaledTime" : "Normal";
    }
};

} // namespace Engine
