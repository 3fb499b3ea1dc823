#include "ui/EventLogPopulator.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/TypeRegistry.h"
#include "engine/input/Clipboard.h"
#include "engine/text/InvariantNumber.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "scenario/Scenario.h"

namespace Velmora {

ENGINE_REGISTER_TYPE(Velmora::EventLogPopulator, Velmora::MenuPopulator, "Velmora.EventLogPopulator") {
    type.Field("eventLogItem", &EventLogPopulator::eventLogItem)
        .Method("Populate", &EventLogPopulator::Populate);
}

std::string EventLogPopulator::EventLine(const std::string& id, float value) {
    return value == 0.f ? id : id + " = " + Engine::InvariantNumber::Format(value);
}

void EventLogPopulator::Populate() {
    const Engine::GameObject* item = eventLogItem.Get();
    if (!item) {
        ClearTransform(nullptr, 0);
        Engine::Log::Error("EventLogPopulator::Populate::No event log item set.");
        return;
    }
    const auto rows = RebuildRows(*item, Scenario::usedEvents.size());
    auto entry = Scenario::usedEvents.begin();
    for (Engine::GameObject* row : rows) {
        const auto& [id, value] = *entry++;
        auto* label = row->GetComponentInChildren<Engine::Text>(true);
        if (!label) {
            Engine::Log::Error("EventLogPopulator::Populate::No text component on the event log item?");
            // An empty row would only stand for an event it does not show.
            Destroy(row);
            continue;
        }
        std::string line = EventLine(id, value);
        label->SetText(line);
        if (auto* copy = row->GetComponentInChildren<Engine::Button>(true))
            copy->onClick.AddListener([line] { Engine::Clipboard::SetText(line); });
    }
}

} // namespace Velmora
