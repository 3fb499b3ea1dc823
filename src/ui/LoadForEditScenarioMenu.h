#pragma once

#include "ui/LoadScenarioMenu.h"

namespace Velmora {

// The browser for editing: every scenario, online or local, moderated or not, listed with edit and
// clone buttons by its populator.
class LoadForEditScenarioMenu : public LoadScenarioMenu {
public:
    void Awake() override;
};

} // namespace Velmora
