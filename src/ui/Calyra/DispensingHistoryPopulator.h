#pragma once

#include "engine/core/Ref.h"
#include "ui/MenuPopulator.h"

namespace Engine {
class GameObject;
}

namespace Calyra {

class PharmacyPatientNPC;

// The dispensing computer's list of the patient's earlier dispensings: a heading row, then one row
// per dispensing in the patient's order.
class DispensingHistoryPopulator : public Velmora::MenuPopulator {
public:
    // The rows, kept outside the list.
    Engine::Ref<Engine::GameObject> headingTemplate;
    Engine::Ref<Engine::GameObject> dispensingHistoryItemTemplate;

    // No patient leaves only the heading.
    void PopulateDispensingHistory(const PharmacyPatientNPC* patient);
};

} // namespace Calyra
