#include "scenario/Scenario.h"

#include "core/Globals.h"
#include "engine/core/Log.h"
#include "engine/core/StaticResets.h"
#include "engine/core/TypeRegistry.h"
#include "engine/text/CaseRules.h"
#include "scenario/Expression.h"

#include <algorithm>

namespace Velmora {

ENGINE_REGISTER_TYPE(Velmora::Scenario, Engine::Behaviour, "Velmora.Scenario") {}

namespace {
Engine::StaticReset reset{[] {
    Scenario::ClearStatics();
    Scenario::editMode = false;
}};

// The event as words for the response: "player.sink.use" gives "sink use".
std::string ContextOf(std::string id) {
    std::replace(id.begin(), id.end(), '.', ' ');
    constexpr std::string_view player = "player ";
    for (auto at = id.find(player); at != std::string::npos; at = id.find(player, at))
        id.erase(at, player.size());
    return id;
}
} // namespace

void Scenario::NotifyEvents(const std::string& id) {
    const std::string lowered = Engine::CaseRules::ToLowerInvariant(id);
    if (usedEvents.try_emplace(lowered, 0.f).second) {
        PassToDependencies(lowered, 0);
        Engine::Log::Info("Event fired: " + lowered);
    }
    FireInteractResponse(lowered);
}

void Scenario::NotifyEvents(const std::string& id, float value) {
    usedEvents[id] = value;
    PassToDependencies(id, value);
    FireInteractResponse(id);
}

void Scenario::ClearStatics() {
    usedEvents.clear();
    interactResponses.clear();
}

void Scenario::PassToDependencies(const std::string& id, float value) {
    Scenario* running = Globals::scenario.Get();
    if (!running) return;
    for (std::size_t i = 0; i < running->allDependencies.size(); ++i)
        running->allDependencies[i].EventFired(id, value);
}

void Scenario::FireInteractResponse(const std::string& id) {
    const auto found = interactResponses.find(id);
    if (found == interactResponses.end() || !found->second) return;
    // Held while it fires: a response may report further events that change the map.
    const std::shared_ptr<InteractResponse> interactResponse = found->second;
    if (Response* response = interactResponse->SelectResponse()) response->Fire(ContextOf(id));
}

} // namespace Velmora
