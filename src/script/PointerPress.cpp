/*
 * Works the event system's pointer for script steps, so that a press counts only where a real
 * pointer would land. Every result is a text: empty for success, otherwise a reason the caller
 * builds into its own message. Press checks a control's state and then relies on AtCentre for the
 * click. WheelIntoView only scrolls, so a caller whose object may lie outside its scroll view runs
 * it before AtCentre.
 */
#include "script/PointerPress.h"

#include "engine/core/GameObject.h"
#include "engine/core/ObjectQueries.h"
#include "engine/core/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/ExecuteEvents.h"
#include "engine/ui/IPointerClickHandler.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Selectable.h"
#include "ui/Menu.h"

namespace Velmora {

namespace {

// The menu whose canvas holds `object`, if any.
const Menu* MenuHolding(const Engine::GameObject& object) {
    for (const Menu* menu : Engine::ObjectQueries::FindObjectsOfType<Menu>(true)) {
        const Engine::GameObject* canvas = menu->canvasUI.Get();
        if (!canvas) continue;
        // The walk starts at the object itself, so a menu's own canvas counts as held by that
        // menu.
        for (const Engine::GameObject* at = &object; at; at = at->parent())
            if (at == canvas) return menu;
    }
    return nullptr;
}

std::string Describe(const Menu& menu) {
    return menu.GetTypeName() + " \"" + menu.heading.text + "\"";
}

} // namespace

std::string PointerPress::AtCentre(Engine::GameObject& object) {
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
    // The front hit may be a child such as a caption; what counts is that the click handler found
    // for it is this very object.
    if (hit && Engine::ExecuteEvents::GetEventHandler<Engine::IPointerClickHandler>(hit) == &object) {
        events->ProcessPointer(centre, true);
        events->ProcessPointer(centre, false);
        return {};
    }
    // From here on nothing is pressed and only the reason is sought. A menu that does not take the
    // pointer is named before whatever lies in front.
    const Menu* holder = MenuHolding(object);
    const Menu* current = Menu::currentlyOpen.Get();
    if (holder && !holder->TakesPointer())
        return "its menu " + Describe(*holder) + (holder->isOpen ? " is not the current one" : " is closed") +
               (current ? " (the current menu is " + Describe(*current) + ")" : "");
    if (hit) return "\"" + hit->transform().Path() + "\" is in front of it";
    return "nothing takes the pointer at its centre";
}

std::string PointerPress::WheelIntoView(Engine::GameObject& object) {
    Engine::EventSystem* events = Engine::EventSystem::current();
    const auto* scroll = object.GetComponentInParent<Engine::ScrollRect>();
    const auto* rect = object.GetComponent<Engine::RectTransform>();
    const Engine::RectTransform* view = scroll ? scroll->viewRect() : nullptr;
    // Tested before the event system, so an object outside a scroll view succeeds even when none
    // is running.
    if (!rect || !view) return {};
    if (!events) return "no event system is running";
    Engine::Canvas::ForceUpdateCanvases();
    // Moves the pointer over the view without pressing, because the scroll call below carries no
    // position of its own.
    events->ProcessPointer(view->worldRect().center(), false);
    for (;;) {
        // Read anew on each turn, since scrolling moves the object. With the view's top at 400, a
        // centre at 450 turns the wheel up and one at 120 turns it down.
        const Engine::Vector2 centre = rect->worldRect().center();
        if (Engine::ScrollRect::ShowsThrough(object, centre)) return {};
        const Engine::Rect shown = view->worldRect();
        // Turning the wheel up brings what lies above the view into it.
        events->ProcessScroll({0.f, centre.y > shown.yMax() ? 1.f : -1.f});
        // A turn that leaves the centre exactly where it was ends the loop, as at the end of the
        // list.
        if (rect->worldRect().center() == centre)
            return "the wheel over \"" + view->transform().Path() + "\" does not bring it into view";
    }
}

std::string PointerPress::Press(Engine::Selectable* control, std::string_view path, std::string_view kind) {
    const std::string quoted = "\"" + std::string(path) + "\"";
    if (!control) return quoted + " has no " + std::string(kind);
    if (!control->isActiveAndEnabled() || !control->IsInteractable()) return quoted + " is not interactable";
    if (const std::string unreachable = AtCentre(control->gameObject()); !unreachable.empty())
        return quoted + " cannot be clicked: " + unreachable;
    return {};
}

} // namespace Velmora
