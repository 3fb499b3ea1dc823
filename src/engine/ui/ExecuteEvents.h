#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

#include <vector>

namespace Engine {

// Delivers a user-interface event to the components of an object that implement its handler
// interface: to one object, or to the first object up its ancestry that has such a handler.
class ExecuteEvents {
public:
    // Calls `call(handler)` on each active, enabled handler of `target`; true when there was one.
    template <typename Handler, typename Call> static bool Execute(GameObject* target, Call&& call) {
        if (!target) return false;
        std::vector<Ref<Component>> handlers;
        for (const auto& component : target->components())
            if (dynamic_cast<Handler*>(component.get()) && component->isActiveAndEnabled())
                handlers.emplace_back(component.get());
        // A handler may destroy or disable the others; call only those still there.
        for (const auto& handler : handlers)
            if (Component* alive = handler.Get()) call(*dynamic_cast<Handler*>(alive));
        return !handlers.empty();
    }

    template <typename Handler> static bool CanHandle(const GameObject* target) {
        if (!target) return false;
        for (const auto& component : target->components())
            if (dynamic_cast<Handler*>(component.get()) && component->isActiveAndEnabled()) return true;
        return false;
    }

    // The object itself or its nearest ancestor that can handle the event.
    template <typename Handler> static GameObject* GetEventHandler(GameObject* start) {
        for (GameObject* at = start; at; at = at->parent())
            if (CanHandle<Handler>(at)) return at;
        return nullptr;
    }

    // Delivers to GetEventHandler(start); returns the object that handled it, if any.
    template <typename Handler, typename Call>
    static GameObject* ExecuteHierarchy(GameObject* start, Call&& call) {
        GameObject* handler = GetEventHandler<Handler>(start);
        if (handler) Execute<Handler>(handler, call);
        return handler;
    }
};

} // namespace Engine
