#pragma once

#include "scenario/Scenario.h"

namespace Velmora {

// The sales-representative edition's running scenario. Its loads end once the characters are
// spawned: nothing is marked ready or waited for, and telephone characters are voiced by the
// talking character the telephone already holds.
class TorvikScenario : public Scenario {
public:
    void LoadSpecific() override {}
    Engine::GameObject* SpawnNPC(const std::string& xPath) override;
};

} // namespace Velmora
