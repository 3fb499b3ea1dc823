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

    void Invoke(Args... args) {
        // A handler may subscribe or unsubscribe others; run over a snapshot, skipping removed ones.
        std::vector<Id> ids;
        for (const auto& entry : state->entries) ids.push_back(entry.id);
        for (Id id : ids) {
            auto it = std::find_if(state->entries.begin(), state->entries.end(),
                                   [id](const Entry& e) { return e.id == id; });
            if (it == state->entries.end()) continue;
            Handler handler = it->handler;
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
