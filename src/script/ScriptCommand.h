#pragma once

#include <optional>
#include <string>
#include <vector>

namespace Velmora {

// One step of a script as written: where it stands, its step name and its arguments.
struct ScriptCommand {
    int lineNumber = 0;
    std::string text; // the line as written, without its comment
    std::string name;
    std::vector<std::string> arguments;
    std::optional<float> timeout; // from "timeout=SECONDS"
};

} // namespace Velmora
