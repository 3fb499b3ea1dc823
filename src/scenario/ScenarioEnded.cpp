/*
 * Provides the one shared run-end event and registers the reset of the follow-up id.
 */
#include "scenario/ScenarioEnded.h"

#include "engine/core/StaticResets.h"

namespace Velmora {

namespace {
Engine::StaticReset reset{[] { ScenarioEnded::followUpScenarioID = 0; }};
} // namespace

Engine::Event<const ScenarioEnded&>& ScenarioEnded::Published() {
    // Created on the first call, so it exists whenever someone subscribes.
    static Engine::Event<const ScenarioEnded&> event;
    return event;
}

} // namespace Velmora
