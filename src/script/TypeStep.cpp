#include "engine/core/GameObject.h"
#include "engine/input/InputInjector.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/InputField.h"
#include "script/ScriptObjects.h"
#include "script/ScriptStepRegistry.h"
#include "ui/PasswordField.h"

namespace Velmora {

namespace {

// type PATH TEXT: focuses the input field and types the text through the input layer, so the field
// takes it the way it takes the keyboard's (its content type and limit apply); done one frame later.
// The text is shown in messages only once the field is known not to be a password field.
class TypeStep final : public ScriptStep {
public:
    TypeStep(std::string path, std::string text) : path(std::move(path)), text(std::move(text)) {}

    ScriptStepResult Advance(ScriptContext& context) override {
        if (context.stepFrames() > 0) {
            if (auto* typedInto = field.Get(); !typedInto || !typedInto->isFocused())
                return ScriptStepResult::Failed("\"" + path + "\" lost the focus before the text arrived");
            return ScriptStepResult::Done();
        }
        std::string error;
        Engine::GameObject* object = ScriptObjects::FindActive(path, error);
        if (!object) return ScriptStepResult::Failed(error);
        auto* input = object->GetComponent<Engine::InputField>();
        if (!input) return ScriptStepResult::Failed("\"" + path + "\" has no input field");
        // A password field whose text is made visible is still a password field.
        textIsShown = input->contentType != Engine::InputField::ContentType::Password &&
                      !object->GetComponent<PasswordField>();
        if (!input->isActiveAndEnabled() || !input->IsInteractable())
            return ScriptStepResult::Failed("\"" + path + "\" is not interactable");
        if (auto* events = Engine::EventSystem::current()) events->SetSelectedGameObject(object);
        input->ActivateInputField();
        field = input;
        Engine::InputInjector::TypeText(text);
        return ScriptStepResult::Waiting();
    }

    std::string Quoted(const std::string& written) const override {
        return textIsShown ? written : "type " + path + " (text not shown)";
    }

private:
    std::string path;
    std::string text;
    bool textIsShown = false;
    Engine::Ref<Engine::InputField> field;
};

const bool registered = ScriptStepRegistry::Add(
    {"type", "PATH TEXT", 2, 2, true, false, [](const std::vector<std::string>& arguments, std::string&) {
         return std::make_unique<TypeStep>(arguments[0], arguments[1]);
     }});

} // namespace

} // namespace Velmora
