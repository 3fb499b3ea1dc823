/*
 * Builds a controller from XML in one pass, turning each name that an element refers to into an
 * index. The order matters: parameters come first because conditions look them up, and a layer's
 * states come before its transitions because those look up their destination. The readers return
 * nothing and fill in a fault text when an element is unusable; the caller that knows the
 * element's name logs it through Faults and carries on with the next. A fault inside a condition
 * or an event therefore takes its whole transition or state with it.
 */
#include "engine/animation/AnimatorController.h"

#include "engine/core/FieldCodec.h"
#include "engine/core/Log.h"
#include "engine/text/InvariantNumber.h"

#include <pugixml.hpp>

#include <map>
#include <optional>

namespace Engine {

namespace {
using Type = AnimatorParameterType;
using Mode = AnimatorConditionMode;

// Reports a faulty element of one file; each is left out.
class Faults {
public:
    explicit Faults(std::string_view origin) : origin(origin) {}
    // Only logs. The caller does the leaving out, by `continue` or by returning nothing.
    void LeftOut(std::string_view what, std::string_view name, std::string_view fault) const {
        Log::Error("AnimatorController::Parse::" + origin + ": left out the " + std::string(what) + " \"" +
                   std::string(name) + "\": " + std::string(fault) + ".");
    }
    void Error(std::string_view text) const {
        Log::Error("AnimatorController::Parse::" + origin + ": " + std::string(text) + ".");
    }

private:
    std::string origin;
};

// The attribute as a number, `fallback` when absent, nothing when present but not a number.
std::optional<float> Number(const pugi::xml_node& node, const char* attribute, float fallback) {
    const pugi::xml_attribute found = node.attribute(attribute);
    if (!found) return fallback;
    return InvariantNumber::ParseFloat(found.value());
}

// Element names are matched exactly, so <Float> is an unknown kind.
std::optional<Type> ParameterType(std::string_view element) {
    if (element == "float") return Type::Float;
    if (element == "int") return Type::Int;
    if (element == "bool") return Type::Bool;
    if (element == "trigger") return Type::Trigger;
    return std::nullopt;
}

std::optional<Mode> ConditionMode(std::string_view text) {
    // The keys view string literals, which live as long as the program, so the static map never
    // holds a dangling view.
    static const std::map<std::string_view, Mode> modes{
        {"If", Mode::If},     {"IfNot", Mode::IfNot},   {"Greater", Mode::Greater},
        {"Less", Mode::Less}, {"Equals", Mode::Equals}, {"NotEqual", Mode::NotEqual}};
    const auto found = modes.find(text);
    if (found == modes.end()) return std::nullopt;
    return found->second;
}

// Keeps a condition from testing a value its parameter does not have: Greater on a bool or Equals
// on a float makes the condition faulty.
bool ModeFits(Mode mode, Type type) {
    switch (mode) {
    case Mode::If:
    case Mode::IfNot:
        return type == Type::Bool || type == Type::Trigger;
    case Mode::Greater:
    case Mode::Less:
        return type == Type::Float || type == Type::Int;
    case Mode::Equals:
    case Mode::NotEqual:
        return type == Type::Int;
    }
    return false;
}

// A parameter's place in the vector is the index that conditions store, so entries must not be
// reordered or removed once layers have been read.
void ReadParameters(const pugi::xml_node& root, AnimatorController& controller, const Faults& faults) {
    for (const pugi::xml_node node : root.child("parameters").children()) {
        AnimatorParameter parameter;
        parameter.name = node.attribute("name").value();
        const auto type = ParameterType(node.name());
        if (!type) {
            faults.LeftOut("parameter", parameter.name, "unknown kind <" + std::string(node.name()) + ">");
            continue;
        }
        parameter.type = *type;
        // The search sees only the parameters accepted so far, so the first of two equal names
        // wins, and a name whose first element was left out is still free for a later one.
        if (parameter.name.empty() || controller.FindParameter(parameter.name) >= 0) {
            faults.LeftOut("parameter", parameter.name, "its name is empty or already used");
            continue;
        }
        // For a bool such as default="true" this gives nothing, which is why the bool case is
        // tested before the missing value below.
        const auto value = Number(node, "default", 0.f);
        if (*type == Type::Bool) {
            // as_bool goes by the first character: "true", "yes" and "1" are true, and other text
            // is false without a logged fault.
            parameter.defaultBool = node.attribute("default").as_bool(false);
        } else if (!value) {
            faults.LeftOut("parameter", parameter.name, "its default is not a number");
            continue;
        }
        if (*type == Type::Float) parameter.defaultFloat = *value;
        // The cast drops the fraction: 2.9 becomes 2 and -2.9 becomes -2.
        if (*type == Type::Int) parameter.defaultInt = static_cast<int>(*value);
        controller.parameters.push_back(std::move(parameter));
    }
}

// `fault` must be empty on entry, since its being filled is what marks the condition as bad.
std::optional<AnimatorCondition> ReadCondition(const pugi::xml_node& node,
                                               const AnimatorController& controller, std::string& fault) {
    const auto mode = ConditionMode(node.attribute("mode").value());
    const int parameter = controller.FindParameter(node.attribute("parameter").value());
    // The order of these tests protects the last one, which dereferences the mode and indexes the
    // parameters: both must be known good by then.
    if (!mode)
        fault = "a condition has the unknown mode \"" + std::string(node.attribute("mode").value()) + "\"";
    else if (parameter < 0)
        fault = "a condition names the unknown parameter \"" +
                std::string(node.attribute("parameter").value()) + "\"";
    else if (!ModeFits(*mode, controller.parameters[static_cast<std::size_t>(parameter)].type))
        fault = "a condition's mode does not fit its parameter \"" +
                std::string(node.attribute("parameter").value()) + "\"";
    if (!fault.empty()) return std::nullopt;
    const bool needsThreshold = *mode != Mode::If && *mode != Mode::IfNot;
    const auto threshold = Number(node, "threshold", 0.f);
    // Number returns 0 for an absent threshold, so absence is tested separately. Otherwise a
    // Greater without a threshold would quietly compare with 0.
    if (needsThreshold && (!node.attribute("threshold") || !threshold)) {
        fault = "a condition needs a number threshold";
        return std::nullopt;
    }
    return AnimatorCondition{*mode, parameter, *threshold};
}

std::optional<AnimatorTransition> ReadTransition(const pugi::xml_node& node,
                                                 const AnimatorController& controller,
                                                 const AnimatorControllerLayer& layer, std::string& fault) {
    AnimatorTransition transition;
    // Only accepted states are found here, so a transition to a state that was left out is left
    // out as well.
    transition.destination = layer.FindState(node.attribute("to").value());
    if (transition.destination < 0) {
        fault = "it leads to no state of the layer";
        return std::nullopt;
    }
    // One bad condition rejects the transition; keeping the transition without it would change
    // when it fires.
    for (const pugi::xml_node conditionNode : node.children("condition")) {
        auto condition = ReadCondition(conditionNode, controller, fault);
        if (!condition) return std::nullopt;
        transition.conditions.push_back(*condition);
    }
    // Tests that the attribute is present, not its value: exitTime="0" still gives an exit time,
    // one that is reached at once.
    transition.hasExitTime = static_cast<bool>(node.attribute("exitTime"));
    const auto exitTime = Number(node, "exitTime", 1.f);
    const auto duration = Number(node, "duration", 0.f);
    const auto offset = Number(node, "offset", 0.f);
    // exitTime has no upper limit because the player does not wrap state time: 2.5 on a looping
    // state leaves halfway through the third round. An offset is a share of the destination's
    // length, hence at most 1.
    if (!exitTime || !duration || !offset || *exitTime < 0.f || *duration < 0.f || *offset < 0.f ||
        *offset > 1.f) {
        fault = "exitTime, duration or offset is not a number in range";
        return std::nullopt;
    }
    if (!transition.hasExitTime && transition.conditions.empty()) {
        // It would fire again at once every time it could: a loop, never a transition.
        fault = "it has neither a condition nor an exit time";
        return std::nullopt;
    }
    transition.exitTime = *exitTime;
    transition.duration = *duration;
    transition.offset = *offset;
    // The player consults this only for transitions from any state; a state's own transition back
    // to itself needs no permission.
    transition.canTransitionToSelf = node.attribute("canTransitionToSelf").as_bool(false);
    return transition;
}

// Keeps the order of the file, which is also the priority: the player takes the first transition
// that is ready. `ownerName` serves only the log.
std::vector<AnimatorTransition> ReadTransitions(const pugi::xml_node& owner, std::string_view ownerName,
                                                const AnimatorController& controller,
                                                const AnimatorControllerLayer& layer, const Faults& faults) {
    std::vector<AnimatorTransition> transitions;
    for (const pugi::xml_node node : owner.children("transition")) {
        std::string fault;
        if (auto transition = ReadTransition(node, controller, layer, fault))
            transitions.push_back(std::move(*transition));
        else
            faults.LeftOut("transition", std::string(ownerName) + " -> " + node.attribute("to").value(),
                           fault);
    }
    return transitions;
}

// `length` is the state's length in seconds, and both ends count: with a length of 0.25 an event
// at 0.25 is accepted and one at 0.3 is a fault.
std::optional<AnimationEvent> ReadEvent(const pugi::xml_node& node, float length, std::string& fault) {
    AnimationEvent event;
    event.function = node.attribute("function").value();
    const auto time = Number(node, "time", 0.f);
    if (event.function.empty())
        fault = "an event names no function";
    else if (!time || *time < 0.f || *time > length)
        fault = "an event's time is not within the state";
    if (!fault.empty()) return std::nullopt;
    event.time = *time;
    // `number` wins when both attributes are present; with neither, the argument keeps its
    // default.
    if (const pugi::xml_attribute number = node.attribute("number")) {
        const auto value = InvariantNumber::ParseDouble(number.value());
        if (!value) {
            fault = "an event's number does not read";
            return std::nullopt;
        }
        event.argument = *value;
    } else if (const pugi::xml_attribute text = node.attribute("argument")) {
        // Copied into a string because the attribute's text belongs to the document, which is gone
        // once Parse returns.
        event.argument = std::string(text.value());
    }
    return event;
}

std::optional<AnimatorState> ReadState(const pugi::xml_node& node, std::string& fault) {
    AnimatorState state;
    state.name = node.attribute("name").value();
    // The state's name stands in only when the attribute is absent; clip="" gives an empty clip
    // name.
    state.clip = node.attribute("clip").as_string(state.name.c_str());
    const auto length = Number(node, "length", 1.f);
    const auto speed = Number(node, "speed", 1.f);
    // Zero is allowed for both. The player reports a state of length 0 as finished, and holds one
    // of speed 0 at its time.
    if (!length || !speed || *length < 0.f || *speed < 0.f) {
        fault = "its length or speed is not a number of at least 0";
        return std::nullopt;
    }
    state.length = *length;
    state.speed = *speed;
    state.loop = node.attribute("loop").as_bool(false);
    if (const pugi::xml_attribute root = node.attribute("rootVelocity")) {
        Vector3 velocity;
        if (!FieldCodec<Vector3>::Read(root.value(), velocity)) {
            fault = "its rootVelocity is not three numbers";
            return std::nullopt;
        }
        state.rootVelocity = velocity;
    }
    // Events are checked against state.length, so they must be read after it. One faulty event
    // rejects the whole state, and with it the transitions that lead there.
    for (const pugi::xml_node eventNode : node.children("event")) {
        auto event = ReadEvent(eventNode, state.length, fault);
        if (!event) return std::nullopt;
        state.events.push_back(std::move(*event));
    }
    return state;
}

std::optional<AnimatorControllerLayer> ReadLayer(const pugi::xml_node& node,
                                                 const AnimatorController& controller, const Faults& faults) {
    AnimatorControllerLayer layer;
    layer.name = node.attribute("name").as_string("Base Layer");
    const auto weight = Number(node, "weight", 1.f);
    if (!weight || *weight < 0.f || *weight > 1.f) {
        faults.LeftOut("layer", layer.name, "its weight is not a number from 0 to 1");
        return std::nullopt;
    }
    layer.weight = *weight;
    layer.mask = node.attribute("mask").value();
    // Runs parallel to layer.states: both grow together, for accepted states only. Walking the XML
    // children again instead would pair transitions with the wrong state as soon as one had been
    // left out.
    std::vector<pugi::xml_node> stateNodes;
    for (const pugi::xml_node stateNode : node.children("state")) {
        std::string fault;
        const std::string name = stateNode.attribute("name").value();
        if (name.empty() || layer.FindState(name) >= 0) fault = "its name is empty or already used";
        // ReadState is skipped when the name is already at fault, so the log gives that reason and
        // not a later one.
        auto state = fault.empty() ? ReadState(stateNode, fault) : std::nullopt;
        if (!state) {
            faults.LeftOut("state", name, fault);
            continue;
        }
        layer.states.push_back(std::move(*state));
        stateNodes.push_back(stateNode);
    }
    // A layer needs at least one state because the player indexes `states` with defaultState
    // without checking.
    if (layer.states.empty()) {
        faults.LeftOut("layer", layer.name, "it has no usable state");
        return std::nullopt;
    }
    // Transitions name their destination, so they are read once every state is known.
    for (std::size_t i = 0; i < layer.states.size(); ++i)
        layer.states[i].transitions =
            ReadTransitions(stateNodes[i], layer.states[i].name, controller, layer, faults);
    // Without an anyState element, child() gives a null node that has no children, and the list
    // stays empty.
    layer.anyStateTransitions =
        ReadTransitions(node.child("anyState"), "Any State", controller, layer, faults);
    const std::string defaultName = node.attribute("default").value();
    // Index 0 is the first accepted state, which is not the first in the file if that one was left
    // out.
    layer.defaultState = defaultName.empty() ? 0 : layer.FindState(defaultName);
    // Also reached when the default state exists in the file but was left out as faulty.
    if (layer.defaultState < 0) {
        faults.Error("the default state \"" + defaultName + "\" of the layer \"" + layer.name +
                     "\" does not exist; the first state is used");
        layer.defaultState = 0;
    }
    return layer;
}
} // namespace

// The returned controller is const and can be shared. Players keep pointers into its layers,
// states and transitions, so these vectors must not change after loading.
std::shared_ptr<const AnimatorController> AnimatorController::Parse(std::string_view xml,
                                                                    std::string_view name) {
    const Faults faults(name);
    pugi::xml_document document;
    const pugi::xml_parse_result parsed = document.load_buffer(xml.data(), xml.size());
    const pugi::xml_node root = document.child("animatorController");
    // A document that fails to parse may still hold part of a tree, so a root element alone is not
    // enough.
    if (!parsed || !root) {
        faults.Error(parsed ? std::string("no animatorController element")
                            : std::string(parsed.description()));
        return nullptr;
    }
    auto controller = std::make_shared<AnimatorController>();
    controller->name = name;
    ReadParameters(root, *controller, faults);
    // Layers are numbered as they are accepted: if the second of three is left out, the third
    // becomes layer 1.
    for (const pugi::xml_node node : root.children("layer"))
        if (auto layer = ReadLayer(node, *controller, faults))
            controller->layers.push_back(std::move(*layer));
    if (controller->layers.empty()) {
        faults.Error("no usable layer");
        return nullptr;
    }
    return controller;
}

// Compares names exactly, by a linear search. ReadParameters also calls it while the list is still
// growing.
int AnimatorController::FindParameter(std::string_view parameterName) const {
    for (std::size_t i = 0; i < parameters.size(); ++i)
        if (parameters[i].name == parameterName) return static_cast<int>(i);
    return -1;
}

} // namespace Engine
