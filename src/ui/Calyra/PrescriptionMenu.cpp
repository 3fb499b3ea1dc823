/*
 * Pages through the scenario's unlocked prescriptions by keeping a position in the shared list
 * PharmacyScenario::allPrescriptions. The arrows move that position through Step, and PopulateWith
 * sets it from a given prescription. Both end in Fetch, which hands the entry to the populator and
 * passes over locked or null ones.
 */
#include "ui/Calyra/PrescriptionMenu.h"

#include "core/Globals.h"
#include "engine/core/TypeRegistry.h"
#include "pharmacy/PharmacyScenario.h"
#include "pharmacy/Prescription.h"
#include "ui/Calyra/PopulatePrescription.h"

#include <algorithm>

namespace Calyra {

ENGINE_REGISTER_TYPE(Calyra::PrescriptionMenu, Velmora::RegionBasedCanvasMenu, "Calyra.PrescriptionMenu") {
    type.Field("currentIndex", &PrescriptionMenu::currentIndex)
        .Method("NextPrescription", &PrescriptionMenu::NextPrescription)
        .Method("PrevPrescription", &PrescriptionMenu::PrevPrescription)
        .Method("Fetch", &PrescriptionMenu::Fetch);
}

namespace {
constexpr const char* RegisteredHeading = "Prescription";

const std::vector<std::shared_ptr<Prescription>>& All() {
    return PharmacyScenario::allPrescriptions;
}
} // namespace

PrescriptionMenu* PrescriptionMenu::Registered() {
    const auto found = Velmora::Globals::regionBasedCanvasMenus.find(RegisteredHeading);
    if (found == Velmora::Globals::regionBasedCanvasMenus.end()) return nullptr;
    // A menu of another type under this heading also gives null.
    return dynamic_cast<PrescriptionMenu*>(found->second.Get());
}

bool PrescriptionMenu::UnlockedExists() {
    return std::any_of(All().begin(), All().end(), [](const auto& p) { return p && p->unlocked; });
}

void PrescriptionMenu::NextPrescription() {
    Step(1);
}

void PrescriptionMenu::PrevPrescription() {
    Step(-1);
}

void PrescriptionMenu::Step(int step) {
    if (!UnlockedExists()) return;
    const auto count = static_cast<std::int32_t>(All().size());
    // Every position is visited at most once: an unlocked one is among them.
    for (std::int32_t tried = 0; tried < count; ++tried) {
        currentIndex += step;
        // Going on from 3 in a list of 4 gives 4, which wraps to 0. Going back from the position
        // just past the end, where PopulateWith can leave it, lands on the last entry.
        if (currentIndex >= count) currentIndex = step > 0 ? 0 : count - 1;
        if (currentIndex < 0) currentIndex = count - 1;
        const std::shared_ptr<Prescription>& p = All()[static_cast<std::size_t>(currentIndex)];
        if (p && p->unlocked) {
            Fetch();
            return;
        }
    }
}

void PrescriptionMenu::PopulateWith(const Prescription& p) {
    // Matched by address, not content, so an equal copy is not found; the position then becomes
    // the list's size and Fetch draws nothing.
    const auto found = std::find_if(All().begin(), All().end(), [&](const auto& each) { return each.get() == &p; });
    currentIndex = found == All().end() ? static_cast<std::int32_t>(All().size())
                                        : static_cast<std::int32_t>(found - All().begin());
    Fetch();
}

void PrescriptionMenu::Fetch() {
    if (currentIndex < 0 || static_cast<std::size_t>(currentIndex) >= All().size()) return;
    const std::shared_ptr<Prescription>& p = All()[static_cast<std::size_t>(currentIndex)];
    // Returning here leaves the document as it was; it is not blanked.
    if (!p || !p->unlocked) return;
    if (auto* document = dynamic_cast<PopulatePrescription*>(populator.Get())) document->Populate(*p);
}

} // namespace Calyra
