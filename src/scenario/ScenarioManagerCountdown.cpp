/*
 * Shows the time left of the current scenario about once a second and ends the scenario when its
 * limit has passed.
 */
#include "scenario/ScenarioManager.h"

#include "core/Globals.h"
#include "engine/core/Time.h"
#include "engine/ui/Text.h"
#include "scenario/Scenario.h"
#include "scenario/ScenarioCountdown.h"

namespace Velmora {

Engine::Routine ScenarioManager::DisplayTimeElapsed() {
    if (timeElapsed) timeElapsed->SetText("");
    for (;;) {
        // Looked up again on each pass, since the scenario may have gone during the wait.
        Scenario* scenario = Globals::scenario.Get();
        if (!scenario || scenario->scenarioEnded || scenario->scenarioManifestItem.timeLimit == 0) co_return;
        const double limit = scenario->scenarioManifestItem.timeLimit;
        const double elapsed = Engine::Time::time() - Scenario::startTime;
        if (timeElapsed) timeElapsed->SetText(ScenarioCountdown::Text(limit - elapsed));
        // With a limit of 60, exactly 60 elapsed plays on and 61 ends it.
        if (!Scenario::editMode && elapsed > limit) scenario->EndScenario(0.1f);
        co_await Engine::WaitForSeconds(1.f);
    }
}

} // namespace Velmora
