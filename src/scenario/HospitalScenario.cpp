/*
 * Registers HospitalScenario with the engine's type registry as a kind of Scenario.
 */
#include "scenario/HospitalScenario.h"

#include "engine/core/TypeRegistry.h"

namespace Velmora {

ENGINE_REGISTER_TYPE(Velmora::HospitalScenario, Velmora::Scenario, "Velmora.HospitalScenario") {}

} // namespace Velmora
