#pragma once

#include "engine/core/Behaviour.h"
#include "scenario/DependencyList.h"
#include "scenario/InteractResponse.h"

#include <map>
#include <memory>
#include <string>

namespace Velmora {

// The running scenario. Every event of a run is reported here: recorded, passed to the registered
// dependency expressions, and used to fire the interaction response keyed by it.
class Scenario : public Engine::Behaviour {
public:
    // The editor is working on the loaded scenario.
    inline static bool editMode = false;
    // What has happened in this run: event id (exact case) to its last value, ordered by id.
    inline static std::map<std::string, float> usedEvents;
    // Interaction responses by exact event key.
    inline static std::map<std::string, std::shared_ptr<InteractResponse>> interactResponses;

    // The root of every dependency expression created while this scenario is loaded.
    DependencyList allDependencies;

    // Reports an event without a value: lower-cased, recorded, and passed to the expressions only
    // the first time. An override hides the value form; bring it back with `using`.
    virtual void NotifyEvents(const std::string& id);
    // Reports an event with a value: kept as written and passed to the expressions every time.
    void NotifyEvents(const std::string& id, float value);

    // Forgets the run's events and interaction responses; edit mode stays as it is.
    static void ClearStatics();

private:
    static void PassToDependencies(const std::string& id, float value);
    static void FireInteractResponse(const std::string& id);
};

} // namespace Velmora
