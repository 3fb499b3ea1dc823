#pragma once

#include "script/ScriptStep.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Velmora {

// The steps a script may use, by name. Each step registers itself from its own file:
//   const bool registered = ScriptStepRegistry::Add({"click", "PATH", 1, 1, true, false, &Make});
struct ScriptStepKind {
    // Builds the step from its arguments, or sets `error` and returns nullptr.
    using Factory = std::function<std::unique_ptr<ScriptStep>(const std::vector<std::string>& arguments,
                                                              std::string& error)>;
    std::string name;
    std::string usage; // the arguments, as the documentation writes them
    int minArguments = 0;
    int maxArguments = 0;
    // Unquoted words beyond the last argument join it, one space apart ("expect-log opened menu").
    bool lastTakesRest = false;
    // A waiting step fails after its time-out; the others finish within a few frames on their own.
    bool waits = false;
    Factory make;
};

class ScriptStepRegistry {
public:
    static bool Add(ScriptStepKind kind);
    static const ScriptStepKind* Find(std::string_view name);
    static std::vector<std::string> Names();
};

} // namespace Velmora
