#pragma once

#include <functional>

namespace Calyra {

class PharmacyPatientNPC;
class TakeableProduct;

// The screen that asks for the route and dose of a product being administered. The menus install
// it when the library loads; with none installed nothing opens.
class DoseAdministrationScreen {
public:
    // Opens the screen for `product` going to `patient`; false when the scene has no such screen.
    using View = std::function<bool(PharmacyPatientNPC& patient, TakeableProduct& product)>;

    static bool Open(PharmacyPatientNPC& patient, TakeableProduct& product);

    // Not a test's state: kept across the resets between tests, as type registrations are. Returns
    // the view installed before.
    static View Install(View view);
};

} // namespace Calyra
