/*
 * Writes the session log entry first, then returns the localized login menu text for the caller to
 * show.
 */
#include "pharmacy/UnknownSimulation.h"

#include "core/SafeLocalize.h"
#include "core/SessionActions.h"

namespace Calyra {

std::string UnknownSimulation::Report(std::string_view action) {
    Velmora::SessionActions::Log(action, "unknown simulation!");
    return Velmora::SafeLocalize::Localize("Menus/Login/Unknown Simulation");
}

} // namespace Calyra
