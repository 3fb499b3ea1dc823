/*
 * Writes the patient's name as "last, given" and the prefixed notes into two named child texts,
 * blanking both for a null patient so that no earlier patient's details remain.
 */
#include "ui/Calyra/PatientHistoryPopulator.h"

#include "engine/core/TypeRegistry.h"
#include "pharmacy/PharmacyPatientNPC.h"

namespace Calyra {

ENGINE_REGISTER_TYPE(Calyra::PatientHistoryPopulator, Velmora::MenuPopulator, "Calyra.PatientHistoryPopulator") {}

void PatientHistoryPopulator::PopulatePatientHistory(const PharmacyPatientNPC* patient) {
    SetChildText(transform(), "Patient name/Patient Name",
                 patient ? patient->lastName + ", " + patient->givenNames : "");
    SetChildText(transform(), "Notes Right side", patient ? "Notes: " + patient->notes : "");
}

} // namespace Calyra
