// The pharmacy menus' answer to products being administered through DoseAdministrationScreen.

#include "core/Globals.h"
#include "engine/core/GameObject.h"
#include "pharmacy/DoseAdministrationScreen.h"
#include "ui/Calyra/DoseAdministrationMenu.h"

namespace Calyra {

namespace {
// Answers a request to administer a product by finding the dose menu below the registry's menu
// object, filling it and opening it. Patient and product go in before open, which passes them on
// to the form. False tells the caller that no such menu was found and nothing was opened.
bool OpenDoseAdministration(PharmacyPatientNPC& patient, TakeableProduct& product) {
    Engine::GameObject* menus = Velmora::Globals::MenuObject.Get();
    DoseAdministrationMenu* menu = menus ? menus->GetComponentInChildren<DoseAdministrationMenu>(true) : nullptr;
    if (!menu) return false;
    menu->SetPatient(&patient);
    menu->SetSelectedProduct(&product);
    menu->open(true);
    return true;
}

// The initialiser runs during static initialisation, which installs the function without an
// explicit call; the variable exists only to make that happen.
[[maybe_unused]] const bool installed = [] {
    DoseAdministrationScreen::Install(&OpenDoseAdministration);
    return true;
}();
} // namespace

} // namespace Calyra
