#pragma once

#include "engine/core/Ref.h"

#include <algorithm>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace Engine {

class Component;

// A list of handlers. A handler subscribed with an owner is removed when that component is disabled
// or destroyed, so a component that subscribes in OnEnable never holds two subscriptions.
template <typename... Args> class Event {
public:
    using Handler = std::function<void(Args...)>;
    using Id = std::uint64_t;

    Id Subscribe(Handler handler) { return Add(std::move(handler), nullptr); }
    Id Subscribe(Component& owner, Handler handler);

    void Unsubscribe(Id id) { std::erase_if(state->entries, [id](const Entry& e) { return e.id == id; }); }
    void Clear() { state->entries.clear(); }
    std::size_t Count() const { return state->entries.size(); }

    // Calls the handlers subscribed when the call began, in order. A handler may destroy the
    // event's owner, subscribe or unsubscribe: the list is held for the whole call, a handler removed
    // meanwhile is skipped, and one added meanwhile waits for the next call.
    void Invoke(Args... args) {
        const std::shared_ptr<State> held = state;
        std::vector<Id> ids;
        ids.reserve(held->entries.size());
        for (const auto& entry : held->entries) ids.push_back(entry.id);
        for (Id id : ids) {
            auto it = std::find_if(held->entries.begin(), held->entries.end(),
                                   [id](const Entry& e) { return e.id == id; });
            if (it == held->entries.end()) continue;
            const Handler handler = it->handler; // its entry may go while it runs
            handler(args...);
        }
    }

private:
    struct Entry {
        Id id;
        Handler handler;
    };
    struct State {
        std::vector<Entry> entries;
        Id nextId = 1;
    };

    Id Add(Handler handler, Component* owner);

    std::shared_ptr<State> state = std::make_shared<State>();
};

} // namespace Engine

#include "engine/core/Component.h"

namespace Engine {

template <typename... Args> typename Event<Args...>::Id Event<Args...>::Subscribe(Component& owner, Handler handler) {
    return Add(std::move(handler), &owner);
}

template <typename... Args> typename Event<Args...>::Id Event<Args...>::Add(Handler handler, Component* owner) {
    const Id id = state->nextId++;
    state->entries.push_back({id, std::move(handler)});
    if (owner) {
        std::weak_ptr<State> weak = state;
        owner->AddDisableHook([weak, id] {
            if (auto alive = weak.lock())
                std::erase_if(alive->entries, [id](const Entry& e) { return e.id == id; });
        });
    }
    return id;
}

} // namespace Engine
