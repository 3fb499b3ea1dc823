#pragma once

#include "scenario/ScenarioManager.h"

namespace Calyra {

// The pharmacy edition's scenario catalogue: its scenarios live in folders of their own.
class PharmacyScenarioManager : public Velmora::ScenarioManager {
public:
    // The persistent data folder's "Calyra/Scenarios/" and "Calyra/LocalScenarios/", and the catalogue
    // cache in the first.
    void Awake() override;
};

} // namespace Calyra
