/*
 * Scores hands that were dirty where clean ones were required, then adds the new germs.
 */
#include "core/Globals.h"
#include "core/SafeLocalize.h"
#include "engine/text/Rounding.h"
#include "scenario/Scenario.h"
#include "world/PlayerManager.h"

namespace Velmora {

void PlayerManager::AddHandGerms(float f, bool mustBeCleanBefore, const std::string& context) {
    if (mustBeCleanBefore && handGerms > 0)
        if (Scenario* scenario = Globals::scenario.Get())
            scenario->AddScoreEvent(-Engine::Rounding::RoundToEven(handGerms),
                                    SafeLocalize::Localize("ScoreCard/Hands were not clean"),
                                    SafeLocalize::Localize(context));
    // Added last, so the penalty counts only earlier germs: 2.5 scores -2, and 0.5 scores 0.
    handGerms += f;
}

} // namespace Velmora
