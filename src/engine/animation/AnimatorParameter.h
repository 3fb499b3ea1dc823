#pragma once

#include <string>

namespace Engine {

enum class AnimatorParameterType { Float, Int, Bool, Trigger };

// A parameter of an animator controller and its starting value.
struct AnimatorParameter {
    std::string name;
    AnimatorParameterType type = AnimatorParameterType::Float;
    float defaultFloat = 0.f;
    int defaultInt = 0;
    bool defaultBool = false;
};

} // namespace Engine
