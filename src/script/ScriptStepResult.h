#pragma once

#include <string>

namespace Velmora {

// What a step reports each time the driver advances it.
struct ScriptStepResult {
    enum class Status { Done, Waiting, Failed };
    Status status = Status::Done;
    std::string message; // why it failed

    static ScriptStepResult Done() { return {}; }
    static ScriptStepResult Waiting() { return {Status::Waiting, {}}; }
    static ScriptStepResult Failed(std::string why) { return {Status::Failed, std::move(why)}; }
};

} // namespace Velmora
