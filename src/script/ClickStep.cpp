#include "script/ScriptObjects.h"
#include "script/ScriptStepRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/ObjectQueries.h"
#include "engine/core/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/ExecuteEvents.h"
#include "engine/ui/IPointerClickHandler.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "ui/Menu.h"

namespace Velmora {

namespace {

// The menu whose canvas holds `object`, if any.
const Menu* MenuHolding(const Engine::GameObject& object) {
    for (const Menu* menu : Engine::ObjectQueries::FindObjectsOfType<Menu>(true)) {
        const Engine::GameObject* canvas = menu->canvasUI.Get();
        if (!canvas) continue;
        for (const Engine::GameObject* at = &object; at; at = at->parent())
            if (at == canvas) return menu;
    }
    return nullptr;
}

std::string Describe(const Menu& menu) {
    return menu.GetTypeName() + " \"" + menu.heading.text + "\"";
}

// click PATH: presses an active, interactable control the way the pointer does: down and up through
// the event system at the centre of its rectangle, so that only what a pointer there would reach is
// clicked. When the pointer would land elsewhere (another menu is current, something is in front,
// nothing takes the pointer there), the step fails and says why.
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
        if (const std::string unreachable = PressThroughEventSystem(*object); !unreachable.empty())
            return ScriptStepResult::Failed("\"" + path + "\" cannot be clicked: " + unreachable);
        Engine::Log::Info("Script: clicked \"" + path + "\" through the event system.");
        return ScriptStepResult::Done();
    }

private:
    // Down and up at the centre; "" when that reached the object, otherwise why it would not.
    std::string PressThroughEventSystem(Engine::GameObject& object) const {
        Engine::EventSystem* events = Engine::EventSystem::current();
        if (!events) return "no event system is running";
        auto* rect = object.GetComponent<Engine::RectTransform>();
        if (!rect) return "it has no rectangle to point at";
        // A menu opened late in the last frame is laid out before it is first drawn; the pointer only
        // ever meets it laid out.
        Engine::Canvas::ForceUpdateCanvases();
        const Engine::Vector2 centre = rect->worldRect().center();
        const auto hits = events->RaycastAll(centre);
        Engine::GameObject* hit = hits.empty() ? nullptr : hits.front().gameObject.Get();
        if (hit && Engine::ExecuteEvents::GetEventHandler<Engine::IPointerClickHandler>(hit) == &object) {
            events->ProcessPointer(centre, true);
            events->ProcessPointer(centre, false);
            return {};
        }
        const Menu* holder = MenuHolding(object);
        const Menu* current = Menu::currentlyOpen.Get();
        if (holder && !holder->TakesPointer())
            return "its menu " + Describe(*holder) +
                   (holder->isOpen ? " is not the current one" : " is closed") +
                   (current ? " (the current menu is " + Describe(*current) + ")" : "");
        if (hit) return "\"" + hit->transform().Path() + "\" is in front of it";
        return "nothing takes the pointer at its centre";
    }

    std::string path;
};

const bool registered = ScriptStepRegistry::Add(
    {"click", "PATH", 1, 1, true, false, [](const std::vector<std::string>& arguments, std::string&) {
         return std::make_unique<ClickStep>(arguments[0]);
     }});

} // namespace

} // namespace Velmora
