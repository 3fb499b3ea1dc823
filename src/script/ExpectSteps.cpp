/*
 * Holds a script until something can be observed: a log line, an active object, a shown text or an
 * open door. Each Advance makes one check and returns Done or Waiting, so a target that does not
 * exist yet is waited for and not treated as a failure. The object checks look up their path
 * afresh every time and keep no pointer between calls. WaitingFor repeats the lookup to explain
 * what is still missing.
 */
#include "engine/core/GameObject.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "script/ScriptObjects.h"
#include "script/ScriptStepRegistry.h"
#include "world/OpenableDoor.h"

#include <optional>

namespace Velmora {

namespace {

// expect-log TEXT: until a log line containing TEXT is written (after the line the previous
// expect-log matched, so repeating one needs a new line).
class ExpectLogStep final : public ScriptStep {
public:
    explicit ExpectLogStep(std::string text) : text(std::move(text)) {}

    ScriptStepResult Advance(ScriptContext& context) override {
        // A match uses the log line up, so this call is more than a question. It belongs here
        // only, once per check; asking from WaitingFor as well could take the line away from the
        // step.
        return context.TakeLogLine(text) ? ScriptStepResult::Done() : ScriptStepResult::Waiting();
    }
    std::string WaitingFor() const override { return "a log line containing \"" + text + "\""; }

private:
    std::string text;
};

// expect-active PATH: until the object is there and active in the hierarchy.
class ExpectActiveStep final : public ScriptStep {
public:
    explicit ExpectActiveStep(std::string path) : path(std::move(path)) {}

    ScriptStepResult Advance(ScriptContext&) override {
        std::string error;
        // The reason for a failed lookup is dropped here, because not being active yet is the
        // normal state while waiting.
        return ScriptObjects::FindActive(path, error) ? ScriptStepResult::Done()
                                                      : ScriptStepResult::Waiting();
    }
    std::string WaitingFor() const override {
        std::string error;
        // Called only for the reason it writes into error; the object it returns is not needed.
        ScriptObjects::FindActive(path, error);
        return "\"" + path + "\" to be active (" + error + ")";
    }

private:
    std::string path;
};

// expect-text PATH TEXT: until the object's input field or text shows exactly TEXT.
class ExpectTextStep final : public ScriptStep {
public:
    ExpectTextStep(std::string path, std::string text) : path(std::move(path)), text(std::move(text)) {}

    ScriptStepResult Advance(ScriptContext&) override {
        // An absent text is not equal to any string, not even an empty one. Expecting an empty
        // text therefore needs an object that has a field or label and shows nothing.
        return Shown() == text ? ScriptStepResult::Done() : ScriptStepResult::Waiting();
    }
    std::string WaitingFor() const override {
        const auto shown = Shown();
        return "\"" + path + "\" to show \"" + text + "\" (" +
               (shown ? "it shows \"" + *shown + "\"" : "it has no text or input field, or is missing") + ")";
    }

private:
    // An input field takes precedence over a text on the same object. A missing object and one
    // with neither component both give no value, which the message reports as one case.
    std::optional<std::string> Shown() const {
        const Engine::GameObject* object = ScriptObjects::Find(path);
        if (!object) return std::nullopt;
        if (const auto* field = object->GetComponent<Engine::InputField>()) return field->text();
        if (const auto* label = object->GetComponent<Engine::Text>()) return label->text;
        return std::nullopt;
    }

    std::string path;
    std::string text;
};

// expect-open PATH: until the door at PATH is open.
class ExpectOpenStep final : public ScriptStep {
public:
    explicit ExpectOpenStep(std::string path) : path(std::move(path)) {}

    ScriptStepResult Advance(ScriptContext&) override {
        const OpenableDoor* door = Door();
        // A door that is not there counts as not open, so the step waits for it to appear.
        return door && door->open ? ScriptStepResult::Done() : ScriptStepResult::Waiting();
    }
    std::string WaitingFor() const override {
        return "the door \"" + path + "\" to open (" + (Door() ? "it is closed" : "there is no door there") + ")";
    }

private:
    // Gives null both when nothing is at the path and when the object there has no door component.
    const OpenableDoor* Door() const {
        const Engine::GameObject* object = ScriptObjects::Find(path);
        return object ? object->GetComponent<OpenableDoor>() : nullptr;
    }

    std::string path;
};

// Builds the factory for a step type that is constructed from a single string. The argument is
// read without a check, so it must be present.
template <typename Step> ScriptStepKind::Factory OneArgument() {
    return [](const std::vector<std::string>& arguments, std::string&) {
        return std::make_unique<Step>(arguments[0]);
    };
}

// Each of these constants registers one step through its initialiser.
const bool logRegistered =
    ScriptStepRegistry::Add({"expect-log", "TEXT", 1, 1, true, true, OneArgument<ExpectLogStep>()});
const bool activeRegistered =
    ScriptStepRegistry::Add({"expect-active", "PATH", 1, 1, true, true, OneArgument<ExpectActiveStep>()});
const bool openRegistered =
    ScriptStepRegistry::Add({"expect-open", "PATH", 1, 1, true, true, OneArgument<ExpectOpenStep>()});
// This step needs two arguments, so it cannot use OneArgument and brings its own factory.
const bool textRegistered =
    ScriptStepRegistry::Add({"expect-text", "PATH TEXT", 2, 2, true, true,
                             [](const std::vector<std::string>& arguments, std::string&) {
                                 return std::make_unique<ExpectTextStep>(arguments[0], arguments[1]);
                             }});

} // namespace

} // namespace Velmora
