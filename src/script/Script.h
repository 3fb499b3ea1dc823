#pragma once

#include "script/ScriptCommand.h"
#include "script/ScriptStep.h"
#include "script/ScriptStepRegistry.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Velmora {

// A script read from text: its steps, built and ready to run, or the errors that stop it, each as
// "FILE:LINE: message".
struct Script {
    struct Line {
        ScriptCommand command;
        const ScriptStepKind* kind = nullptr;
        std::unique_ptr<ScriptStep> step;
    };

    std::string file; // as named to the reader, for messages
    std::vector<Line> lines;
    std::vector<std::string> errors;

    bool ok() const { return errors.empty(); }

    static Script Parse(std::string_view text, std::string file);
    // A folder, a file that cannot be read or one without steps gives a script with that error.
    static Script Load(const std::string& path);
};

} // namespace Velmora
