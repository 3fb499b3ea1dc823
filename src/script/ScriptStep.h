#pragma once

#include "script/ScriptContext.h"
#include "script/ScriptStepResult.h"

#include <string>

namespace Velmora {

// One step of a running script. The driver advances it once before each frame until it is done
// or has failed; a step that waits says what it is waiting for, for the time-out message.
class ScriptStep {
public:
    virtual ~ScriptStep() = default;
    virtual ScriptStepResult Advance(ScriptContext& context) = 0;
    virtual std::string WaitingFor() const { return "the step to finish"; }
    // The step as a failure message quotes it: the line as written, unless that would show a secret.
    virtual std::string Quoted(const std::string& written) const { return written; }
    // Whether the frames spent on this step pass as real time too ("wait"): the script lets that
    // much time go by for the program in every sense, without sleeping through it.
    virtual bool PassesRealTime() const { return false; }
};

} // namespace Velmora
