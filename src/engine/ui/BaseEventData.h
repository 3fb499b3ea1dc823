#pragma once

namespace Engine {

class EventSystem;

// What every user-interface event carries: the event system that sent it, and whether a handler
// has taken it.
class BaseEventData {
public:
    explicit BaseEventData(EventSystem* eventSystem = nullptr) : eventSystem(eventSystem) {}
    virtual ~BaseEventData() = default;

    EventSystem* eventSystem;
    bool used = false;

    void Use() { used = true; }
};

} // namespace Engine
