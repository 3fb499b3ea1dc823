/*
 * Closing the score card runs the base close first, then opens the main menu unless a scenario is
 * present that has not ended; having no scenario counts as over.
 */
#include "ui/PharmacyScoreCardMenu.h"

#include "core/Globals.h"
#include "engine/core/TypeRegistry.h"
#include "scenario/Scenario.h"

namespace Velmora {

ENGINE_REGISTER_TYPE(Velmora::PharmacyScoreCardMenu, Velmora::ScoreCardMenu,
                     "Velmora.PharmacyScoreCardMenu") {}

void PharmacyScoreCardMenu::close(bool playSound, bool immediately) {
    ScoreCardMenu::close(playSound, immediately);
    const Scenario* running = Globals::scenario.Get();
    if (running && !running->scenarioEnded) return;
    if (Menu* main = mainMenu.Get()) main->open(playSound);
}

} // namespace Velmora
