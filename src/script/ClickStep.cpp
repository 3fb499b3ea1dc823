#include "engine/core/Log.h"
#include "engine/ui/Selectable.h"
#include "script/PointerPress.h"
#include "script/ScriptStepRegistry.h"

namespace Velmora {

namespace {

// click PATH: presses an active, interactable control the way the pointer does: down and up through
// the event system at the centre of its rectangle, so that only what a pointer there would reach is
// clicked. When the pointer would land elsewhere (another menu is current, something is in front,
// nothing takes the pointer there), the step fails and says why.
class ClickStep final : public ScriptStep {
public:
    explicit ClickStep(std::string path) : path(std::move(path)) {}

    ScriptStepResult Advance(ScriptContext&) override {
        std::string error;
        if (!PointerPress::PressControl<Engine::Selectable>(path, "button or other control", error))
            return ScriptStepResult::Failed(error);
        Engine::Log::Info("Script: clicked \"" + path + "\" through the event system.");
        return ScriptStepResult::Done();
    }

private:
    std::string path;
};

const bool registered = ScriptStepRegistry::Add(
    {"click", "PATH", 1, 1, true, false, [](const std::vector<std::string>& arguments, std::string&) {
         return std::make_unique<ClickStep>(arguments[0]);
     }});

} // namespace

} // namespace Velmora
