#pragma once

#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "ui/DialogMenu.h"

#include <cstdint>
#include <string>

namespace Calyra {

class PharmacyPatientNPC;

// The pharmacy's dialogue menu: a response whose picture is named "prescription.N" shows the talking
// patient's N-th prescription (counted from 1) in the prescription viewer and unlocks it.
class PharmacyDialogMenu : public Velmora::DialogMenu {
public:
    void DoSpecificActions(Velmora::DialogOption& currentQ, Velmora::Response* r) override;

    // N of an image name "prescription.N"; 1 (logged) when N is no whole number.
    static std::int32_t PrescriptionNumber(const std::string& imageName);

private:
    Engine::Routine ShowPrescription(Engine::Ref<PharmacyPatientNPC> patient, std::int32_t number, float delay);
};

} // namespace Calyra
