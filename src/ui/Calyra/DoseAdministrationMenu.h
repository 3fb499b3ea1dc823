#pragma once

#include "engine/core/Ref.h"
#include "ui/Menu.h"

namespace Calyra {

class DoseAdministrationForm;
class PharmacyPatientNPC;
class TakeableProduct;

// The screen that asks for the route and dose of a product being administered to a patient.
class DoseAdministrationMenu : public Velmora::Menu {
public:
    Engine::Ref<PharmacyPatientNPC> selectedPatient;
    Engine::Ref<TakeableProduct> selectedProduct;
    Engine::Ref<DoseAdministrationForm> doseAdministrationForm;

    void Awake() override;
    // Sets the form up afresh for the patient and product, then opens.
    void open(bool playSound) override;
    using Menu::close;

    void SetPatient(PharmacyPatientNPC* npc);
    void SetSelectedProduct(TakeableProduct* tp);
    void Reset();
};

} // namespace Calyra
