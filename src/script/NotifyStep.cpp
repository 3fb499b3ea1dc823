#include "core/Globals.h"
#include "engine/core/Log.h"
#include "engine/text/InvariantNumber.h"
#include "scenario/Scenario.h"
#include "script/ScriptStepRegistry.h"

#include <optional>

namespace Velmora {

namespace {

// notify EVENT [VALUE]: reports an event to the running scenario, as the world would when the
// learner does something, so a script can play a scenario through its responses.
class NotifyStep final : public ScriptStep {
public:
    NotifyStep(std::string event, std::optional<float> value) : event(std::move(event)), value(value) {}

    ScriptStepResult Advance(ScriptContext&) override {
        Scenario* scenario = Globals::scenario.Get();
        // Before the scenario is ready its responses are not read yet: the event would be lost.
        if (!scenario || !scenario->ready)
            return ScriptStepResult::Failed("no scenario is loaded to report the event " + event + " to");
        Engine::Log::Info("Script: reported the event " + event + " to the scenario.");
        if (value)
            scenario->NotifyEvents(event, *value);
        else
            scenario->NotifyEvents(event);
        return ScriptStepResult::Done();
    }

private:
    std::string event;
    std::optional<float> value;
};

const bool registered = ScriptStepRegistry::Add(
    {"notify", "EVENT [VALUE]", 1, 2, false, false,
     [](const std::vector<std::string>& arguments, std::string& error) -> std::unique_ptr<ScriptStep> {
         std::optional<float> value;
         if (arguments.size() > 1) {
             value = Engine::InvariantNumber::ParseFloat(arguments[1]);
             if (!value) {
                 error = "'notify' needs a number as the event's value, not '" + arguments[1] + "'";
                 return nullptr;
             }
         }
         return std::make_unique<NotifyStep>(arguments[0], value);
     }});

} // namespace

} // namespace Velmora
