#include "core/script/ScriptObjects.h"
#include "core/script/ScriptStepRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/ExecuteEvents.h"
#include "engine/ui/IPointerClickHandler.h"
#include "engine/ui/RectTransform.h"

namespace Velmora {

namespace {

// click PATH: presses an active, interactable control the way the pointer does, through the event
// system at the centre of its rectangle. When the event system cannot reach it there (no event
// system, no rectangle, something else on top), a button's onClick is called instead, and the log
// says so.
class ClickStep final : public ScriptStep {
public:
    explicit ClickStep(std::string path) : path(std::move(path)) {}

    ScriptStepResult Advance(ScriptContext&) override {
        std::string error;
        Engine::GameObject* object = ScriptObjects::FindActive(path, error);
        if (!object) return ScriptStepResult::Failed(error);
        auto* control = object->GetComponent<Engine::Selectable>();
        if (!control) return ScriptStepResult::Failed("\"" + path + "\" has no button or other control");
        if (!control->isActiveAndEnabled() || !control->IsInteractable())
            return ScriptStepResult::Failed("\"" + path + "\" is not interactable");

        const std::string unreachable = PressThroughEventSystem(*object);
        if (unreachable.empty()) {
            Engine::Log::Info("Script: clicked \"" + path + "\" through the event system.");
            return ScriptStepResult::Done();
        }
        auto* button = object->GetComponent<Engine::Button>();
        if (!button) return ScriptStepResult::Failed("\"" + path + "\" cannot be clicked: " + unreachable);
        Engine::Log::Info("Script: clicked \"" + path + "\" by calling its onClick (" + unreachable + ").");
        button->onClick.Invoke();
        return ScriptStepResult::Done();
    }

private:
    // Down and up at the centre; "" when that reached the object, otherwise why it would not.
    std::string PressThroughEventSystem(Engine::GameObject& object) const {
        Engine::EventSystem* events = Engine::EventSystem::current();
        if (!events) return "no event system is running";
        auto* rect = object.GetComponent<Engine::RectTransform>();
        if (!rect) return "it has no rectangle to point at";
        const Engine::Vector2 centre = rect->worldRect().center();
        const auto hits = events->RaycastAll(centre);
        if (hits.empty()) return "nothing takes the pointer at its centre";
        Engine::GameObject* hit = hits.front().gameObject.Get();
        if (Engine::ExecuteEvents::GetEventHandler<Engine::IPointerClickHandler>(hit) != &object)
            return "\"" + hit->transform().Path() + "\" is in front of it";
        events->ProcessPointer(centre, true);
        events->ProcessPointer(centre, false);
        return {};
    }

    std::string path;
};

const bool registered = ScriptStepRegistry::Add(
    {"click", "PATH", 1, 1, true, false, [](const std::vector<std::string>& arguments, std::string&) {
         return std::make_unique<ClickStep>(arguments[0]);
     }});

} // namespace

} // namespace Velmora
