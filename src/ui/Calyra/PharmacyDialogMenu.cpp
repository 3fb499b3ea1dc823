/*
 * Turns a response's picture name into a prescription shown in the viewer. DoSpecificActions
 * recognises the picture and starts ShowPrescription as a routine, then lets the base menu do its
 * own actions. After the delay the routine opens the viewer, selects the region's document,
 * unlocks the prescription and has it drawn.
 */
#include "ui/Calyra/PharmacyDialogMenu.h"

#include "engine/core/Log.h"
#include "engine/core/TypeRegistry.h"
#include "engine/text/CaseRules.h"
#include "engine/text/InvariantNumber.h"
#include "pharmacy/PharmacyPatientNPC.h"
#include "pharmacy/Prescription.h"
#include "scenario/ImageResponse.h"
#include "scenario/Response.h"
#include "ui/Calyra/PrescriptionMenu.h"

namespace Calyra {

using Engine::Log;

ENGINE_REGISTER_TYPE(Calyra::PharmacyDialogMenu, Velmora::DialogMenu, "Calyra.PharmacyDialogMenu") {}

std::int32_t PharmacyDialogMenu::PrescriptionNumber(const std::string& imageName) {
    const auto dot = imageName.find('.');
    // Everything after the first dot is the number: "prescription.3" gives 3, and a name without a
    // dot falls through to 1.
    const auto number = dot == std::string::npos
                            ? std::nullopt
                            : Engine::InvariantNumber::ParseInt32(std::string_view(imageName).substr(dot + 1));
    if (number) return *number;
    Log::Info("PharmacyImageResponse::Fire:: Could not parse the prescription ID, must be in form "
              "'prescription.ID'. Assumed 1. [" +
              imageName + "]");
    return 1;
}

void PharmacyDialogMenu::DoSpecificActions(Velmora::DialogOption& currentQ, Velmora::Response* r) {
    const Velmora::ImageResponse* image = r ? r->imageResponse.get() : nullptr;
    // The word may stand anywhere in the name, in any letter case. Number and delay are read now,
    // by value, so the routine needs nothing of the response once it waits.
    if (image && Engine::CaseRules::ContainsIgnoreCase(image->imageName, "prescription"))
        StartCoroutine(ShowPrescription(dynamic_cast<PharmacyPatientNPC*>(requesting.Get()),
                                        PrescriptionNumber(image->imageName), image->delay));
    DialogMenu::DoSpecificActions(currentQ, r);
}

Engine::Routine PharmacyDialogMenu::ShowPrescription(Engine::Ref<PharmacyPatientNPC> patient, std::int32_t number,
                                                     float delay) {
    co_await Engine::WaitForSeconds(delay);
    PrescriptionMenu* viewer = PrescriptionMenu::Registered();
    if (!viewer) {
        Log::Error("PharmacyDialogMenu::DoSpecificActions::No prescription viewer is registered.");
        co_return;
    }
    const PharmacyPatientNPC* talking = patient.Get();
    // The lower bound needs its own test: 0 would pass the size check and then index position -1.
    if (!talking || number < 1 || static_cast<std::size_t>(number) > talking->prescriptions.size()) {
        Log::Error("PharmacyDialogMenu::DoSpecificActions::" + (talking ? talking->npcID : std::string("Nobody")) +
                   " has no prescription " + std::to_string(number) + ".");
        co_return;
    }
    Prescription& prescription = *talking->prescriptions[static_cast<std::size_t>(number - 1)];
    // The dialogue may have closed during the delay; the viewer then opens on its own and not as a
    // submenu.
    if (isOpen)
        openSubMenu(viewer);
    else
        viewer->open(true);
    viewer->UpdateRegionData(prescription.prescription_class);
    // Unlocking must come before PopulateWith, whose Fetch draws nothing for a locked
    // prescription.
    prescription.unlocked = true;
    if (viewer->currentRegionCanvasUI) viewer->PopulateWith(prescription);
}

} // namespace Calyra
