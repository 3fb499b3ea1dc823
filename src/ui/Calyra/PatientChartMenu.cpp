/*
 * Makes the chart's patient and tab reachable by name through the type registry, and stores the
 * tab name that the chart's controls pass in.
 */
#include "ui/Calyra/PatientChartMenu.h"

#include "engine/core/TypeRegistry.h"
#include "pharmacy/PharmacyPatientNPC.h"

namespace Calyra {

ENGINE_REGISTER_TYPE(Calyra::PatientChartMenu, Velmora::Menu, "Calyra.PatientChartMenu") {
    type.Field("npc", &PatientChartMenu::npc)
        .Field("selectedTab", &PatientChartMenu::selectedTab)
        .Method("SetSelectedTab", &PatientChartMenu::SetSelectedTab);
}

void PatientChartMenu::SetSelectedTab(const std::string& s) {
    selectedTab = s;
}

} // namespace Calyra
