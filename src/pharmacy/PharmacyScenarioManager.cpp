/*
 * Registers the pharmacy edition's scenario catalogue type and, on waking, points its base class
 * at the two Calyra folders.
 */
#include "pharmacy/PharmacyScenarioManager.h"

#include "engine/core/TypeRegistry.h"

namespace Calyra {

ENGINE_REGISTER_TYPE(Calyra::PharmacyScenarioManager, Velmora::ScenarioManager, "Calyra.PharmacyScenarioManager") {}

void PharmacyScenarioManager::Awake() {
    SetFolders(std::filesystem::path("Calyra") / "Scenarios", std::filesystem::path("Calyra") / "LocalScenarios");
}

} // namespace Calyra
