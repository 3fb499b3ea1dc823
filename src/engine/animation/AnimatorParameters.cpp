/*
 * Keeps a controller's live values and types in two parallel lists and tests transitions against
 * them. Reset must run first, because the other methods use a condition's parameter as an index
 * into those lists.
 */
#include "engine/animation/AnimatorParameters.h"

#include <algorithm>

namespace Engine {

void AnimatorParameters::Reset(const AnimatorController& controller) {
    values.clear();
    types.clear();
    for (const AnimatorParameter& parameter : controller.parameters) {
        const float number = parameter.type == AnimatorParameterType::Int
                                 ? static_cast<float>(parameter.defaultInt)
                                 : parameter.defaultFloat;
        // A trigger starts unset even if its defaultBool is true; only a Bool takes that default.
        values.push_back({number, parameter.type == AnimatorParameterType::Bool && parameter.defaultBool});
        types.push_back(parameter.type);
    }
}

bool AnimatorParameters::Holds(const AnimatorTransition& transition) const {
    // A transition without conditions holds, since all_of is true for an empty range.
    return std::all_of(transition.conditions.begin(), transition.conditions.end(),
                       [this](const AnimatorCondition& condition) { return Holds(condition); });
}

bool AnimatorParameters::Holds(const AnimatorCondition& condition) const {
    const Value& value = values[static_cast<std::size_t>(condition.parameter)];
    switch (condition.mode) {
    case AnimatorConditionMode::If:
        return value.flag;
    case AnimatorConditionMode::IfNot:
        return !value.flag;
    case AnimatorConditionMode::Greater:
        return value.number > condition.threshold;
    case AnimatorConditionMode::Less:
        return value.number < condition.threshold;
    case AnimatorConditionMode::Equals:
        // Both sides are cut to whole numbers toward zero, so a value of 2 equals a threshold of
        // 2.9.
        return Int(condition.parameter) == static_cast<int>(condition.threshold);
    case AnimatorConditionMode::NotEqual:
        return Int(condition.parameter) != static_cast<int>(condition.threshold);
    }
    return false;
}

// Clears only the triggers among the tested parameters; a Bool keeps its flag until it is set
// again.
void AnimatorParameters::ConsumeTriggers(const AnimatorTransition& transition) {
    for (const AnimatorCondition& condition : transition.conditions)
        if (types[static_cast<std::size_t>(condition.parameter)] == AnimatorParameterType::Trigger)
            values[static_cast<std::size_t>(condition.parameter)].flag = false;
}

} // namespace Engine
