#pragma once

#include "engine/core/Ref.h"
#include "ui/Menu.h"

#include <string>

namespace Calyra {

class PharmacyPatientNPC;

// The viewer of a ward patient's chart: the patient whose chart it shows and the chart tab chosen.
class PatientChartMenu : public Velmora::Menu {
public:
    Engine::Ref<PharmacyPatientNPC> npc;
    std::string selectedTab = "Admission";

    // Bound to the chart's tab controls.
    void SetSelectedTab(const std::string& s);
};

} // namespace Calyra
