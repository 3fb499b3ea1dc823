#pragma once

#include "engine/animation/AnimatorController.h"

#include <vector>

namespace Engine {

// The live values of a controller's parameters, indexed as the controller lists them.
class AnimatorParameters {
public:
    void Reset(const AnimatorController& controller);

    float Float(int index) const { return values[static_cast<std::size_t>(index)].number; }
    int Int(int index) const { return static_cast<int>(values[static_cast<std::size_t>(index)].number); }
    bool Bool(int index) const { return values[static_cast<std::size_t>(index)].flag; }
    void SetNumber(int index, float value) { values[static_cast<std::size_t>(index)].number = value; }
    void SetFlag(int index, bool value) { values[static_cast<std::size_t>(index)].flag = value; }

    bool Holds(const AnimatorTransition& transition) const;
    // A transition that starts uses up the triggers it tested.
    void ConsumeTriggers(const AnimatorTransition& transition);

private:
    bool Holds(const AnimatorCondition& condition) const;

    struct Value {
        float number = 0.f; // float and int parameters
        bool flag = false;  // bool and trigger parameters
    };
    std::vector<Value> values;
    std::vector<AnimatorParameterType> types;
};

} // namespace Engine
