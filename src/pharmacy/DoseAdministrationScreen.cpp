/*
 * Passes each request to the one installed view, kept in a function-local static so that it can be
 * installed during static initialisation; an empty view gives false.
 */
#include "pharmacy/DoseAdministrationScreen.h"

#include <utility>

namespace Calyra {

namespace {
DoseAdministrationScreen::View& Installed() {
    static DoseAdministrationScreen::View view;
    return view;
}
} // namespace

bool DoseAdministrationScreen::Open(PharmacyPatientNPC& patient, TakeableProduct& product) {
    return Installed() && Installed()(patient, product);
}

DoseAdministrationScreen::View DoseAdministrationScreen::Install(View view) {
    return std::exchange(Installed(), std::move(view));
}

} // namespace Calyra
