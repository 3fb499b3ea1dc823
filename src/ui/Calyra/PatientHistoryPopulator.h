#pragma once

#include "ui/MenuPopulator.h"

namespace Calyra {

class PharmacyPatientNPC;

// The dispensing computer's patient header: the patient's name and notes.
class PatientHistoryPopulator : public Velmora::MenuPopulator {
public:
    // No patient empties the header.
    void PopulatePatientHistory(const PharmacyPatientNPC* patient);
};

} // namespace Calyra
