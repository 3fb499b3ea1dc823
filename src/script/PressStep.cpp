#include "engine/input/InputInjector.h"
#include "engine/input/InputMap.h"
#include "engine/input/KeyNames.h"
#include "script/ScriptStepRegistry.h"

namespace Velmora {

namespace {

// press KEY|BUTTON: holds the key for one frame and lets it go in the next. A named button of the
// shipped input map ("Submit", "Cancel") presses its first key.
class PressStep final : public ScriptStep {
public:
    explicit PressStep(std::string key) : key(std::move(key)) {}

    ScriptStepResult Advance(ScriptContext& context) override {
        switch (context.stepFrames()) {
        case 0:
            Engine::InputInjector::PressKey(key);
            return ScriptStepResult::Waiting();
        case 1:
            Engine::InputInjector::ReleaseKey(key);
            return ScriptStepResult::Waiting();
        default:
            return ScriptStepResult::Done();
        }
    }

private:
    std::string key;
};

std::unique_ptr<ScriptStep> Make(const std::vector<std::string>& arguments, std::string& error) {
    const std::string& name = arguments[0];
    if (Engine::KeyNames::IsKnown(name)) return std::make_unique<PressStep>(name);
    const Engine::InputMap map = Engine::InputMap::LoadShipped();
    for (const auto& entry : map.entries())
        if (entry.name == name && entry.source == Engine::InputSource::Keys && !entry.positiveKeys.empty())
            return std::make_unique<PressStep>(entry.positiveKeys.front());
    error =
        "'" + name + "' is neither a key name (\"return\", \"escape\", \"a\") nor a button of the input map";
    return nullptr;
}

const bool registered = ScriptStepRegistry::Add({"press", "KEY", 1, 1, false, false, &Make});

} // namespace

} // namespace Velmora
