#pragma once

#include "ui/RegionBasedCanvasMenu.h"

#include <cstdint>

namespace Calyra {

class Prescription;

// The prescription viewer: one document per region, showing the scenario's unlocked prescriptions
// one at a time; its arrows step over the locked ones.
class PrescriptionMenu : public Velmora::RegionBasedCanvasMenu {
public:
    // The shown prescription's position in PharmacyScenario::allPrescriptions.
    std::int32_t currentIndex = 0;

    void NextPrescription();
    void PrevPrescription();
    void PopulateWith(const Prescription& p);
    void Fetch();
    // At least one of the scenario's prescriptions is unlocked.
    static bool UnlockedExists();

    // The viewer registered under "Prescription"; null without one.
    static PrescriptionMenu* Registered();

private:
    // Steps by `step` (1 or -1), wrapping round the list, to the next unlocked prescription and shows it.
    void Step(int step);
};

} // namespace Calyra
