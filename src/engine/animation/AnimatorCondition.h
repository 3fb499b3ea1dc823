#pragma once

#include <string>

namespace Engine {

// If/IfNot test a bool or trigger; Greater/Less a float or int; Equals/NotEqual an int.
enum class AnimatorConditionMode { If, IfNot, Greater, Less, Equals, NotEqual };

struct AnimatorCondition {
    AnimatorConditionMode mode = AnimatorConditionMode::If;
    int parameter = 0; // index into the controller's parameters
    float threshold = 0.f;
};

} // namespace Engine
