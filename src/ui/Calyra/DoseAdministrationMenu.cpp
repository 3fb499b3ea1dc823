/*
 * Holds the patient and product of one administration and hands them to the dose form each time it
 * opens. Both have to be set before open, because the form receives them only there; a later
 * change reaches it at the next opening.
 */
#include "ui/Calyra/DoseAdministrationMenu.h"

#include "engine/core/Log.h"
#include "engine/core/TypeRegistry.h"
#include "pharmacy/PharmacyPatientNPC.h"
#include "pharmacy/TakeableProduct.h"
#include "ui/Calyra/DoseAdministrationForm.h"

namespace Calyra {

ENGINE_REGISTER_TYPE(Calyra::DoseAdministrationMenu, Velmora::Menu, "Calyra.DoseAdministrationMenu") {
    type.Field("doseAdministrationForm", &DoseAdministrationMenu::doseAdministrationForm);
}

void DoseAdministrationMenu::Awake() {
    Menu::Awake();
    // A missing form is only logged; open then skips the setup and still shows the screen.
    if (!doseAdministrationForm)
        Engine::Log::Error("DoseAdministrationMenu::Awake::No dose administration form; doses can't be given.");
}

void DoseAdministrationMenu::open(bool playSound) {
    // The form gets this menu as well, so that it can go back to the previous one after the dose
    // is given.
    if (DoseAdministrationForm* form = doseAdministrationForm.Get())
        form->SetupForm(selectedProduct.Get(), selectedPatient.Get(), this);
    Menu::open(playSound);
}

void DoseAdministrationMenu::SetPatient(PharmacyPatientNPC* npc) {
    selectedPatient = npc;
}

void DoseAdministrationMenu::SetSelectedProduct(TakeableProduct* tp) {
    Engine::Log::Info("DoseAdministrationMenu::SetSelectedProduct::" + (tp ? tp->form : std::string("none")));
    selectedProduct = tp;
}

void DoseAdministrationMenu::Reset() {
    selectedPatient = nullptr;
    selectedProduct = nullptr;
}

} // namespace Calyra
