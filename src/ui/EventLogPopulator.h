#pragma once

#include "engine/core/Ref.h"
#include "ui/MenuPopulator.h"

#include <string>

namespace Engine {
class GameObject;
}

namespace Velmora {

// Lists every event of the running scenario so far, one row each; a row's button copies its line.
class EventLogPopulator : public MenuPopulator {
public:
    // The row: a text label, optionally a button. Kept outside the list.
    Engine::Ref<Engine::GameObject> eventLogItem;

    void Populate();

    // "id", or "id = value" for an event recorded with a value other than 0.
    static std::string EventLine(const std::string& id, float value);
};

} // namespace Velmora
