/*
 * Handles what the patient is handed or administered. Given and ReceiveDrug pass anything that is
 * no product to the character, ignore products once the patient is dead, let the patient react and
 * then end in Keep. Keep stores a snapshot for the later assessment, reports the events and only
 * then resets the product, so its steps depend on their order.
 */
#include "pharmacy/PharmacyPatientNPC.h"

#include "conversation/SpeechBubbleController.h"
#include "conversation/SpeechLine.h"
#include "core/Globals.h"
#include "core/SafeLocalize.h"
#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/text/InvariantNumber.h"
#include "pharmacy/ManualPhysicalTakeableProduct.h"
#include "pharmacy/PhysicalTakeableProduct.h"
#include "pharmacy/TakeableProduct.h"
#include "scenario/Response.h"
#include "scenario/Scenario.h"
#include "world/PlayerManager.h"

#include <algorithm>
#include <typeinfo>

namespace Calyra {

namespace {
// Exactly one of the catalogue's product classes: a kind of product of its own is handed on as any
// other object is.
TakeableProduct* CatalogueProduct(Velmora::TakeableObject* t) {
    // Has to come first, since typeid on a dereferenced null pointer throws. typeid compares the
    // object's exact class, so a further subclass does not pass here as it would with
    // dynamic_cast.
    if (!t) return nullptr;
    const std::type_info& type = typeid(*t);
    if (type == typeid(TakeableProduct) || type == typeid(PhysicalTakeableProduct) ||
        type == typeid(ManualPhysicalTakeableProduct))
        return static_cast<TakeableProduct*>(t);
    return nullptr;
}
} // namespace

void PharmacyPatientNPC::Given(Velmora::TakeableObject* t) {
    TakeableProduct* product = CatalogueProduct(t);
    if (!product) {
        InteractiveNPC::Given(t);
        return;
    }
    if (IsDead()) return;
    Thank("happy_hand_gesture");
    Keep(*product, "given");
}

void PharmacyPatientNPC::ReceiveDrug(Velmora::TakeableObject* io) {
    // Wider than the test in Given: a subclass of TakeableProduct counts as a product here too.
    auto* product = dynamic_cast<TakeableProduct*>(io);
    if (!product) {
        InteractiveNPC::ReceiveDrug(io);
        return;
    }
    if (IsDead()) return;
    // The dose and route are used here, before Keep resets the product.
    if (Velmora::Response* response = GetDoseAdministrationProductProvisionResponse(*product))
        response->Fire(Velmora::SafeLocalize::Localize("Dose Administration/Administered Dose") + " " +
                       product->productName + " " + Engine::InvariantNumber::Format(product->administeringDose));
    else
        Thank("taking_pill");
    // Set before Keep takes its snapshot, so that the record can name this patient as the
    // receiver.
    product->npc = this;
    Keep(*product, "administered");
}

void PharmacyPatientNPC::Thank(const char* animationTrigger) {
    if (Velmora::SpeechBubbleController* bubble = npcText.Get())
        bubble->SetTextOverride(Velmora::SpeechLine("Thanks."));
    if (Engine::Animator* animator = gameObject().GetComponent<Engine::Animator>())
        animator->SetTrigger(animationTrigger);
}

void PharmacyPatientNPC::Keep(TakeableProduct& product, const std::string& verb) {
    if (Velmora::PlayerManager* player = Velmora::Globals::playerManager.Get())
        std::erase_if(player->inventory,
                      [&product](const Engine::Ref<Velmora::TakeableObject>& carried) { return carried == &product; });
    // Taken before ResetState below, so the record keeps the product as it was received.
    const std::shared_ptr<TakeableProduct> kept = product.Snapshot();
    productsProvided.push_back(kept);
    if (Velmora::Scenario::editMode) AssessProductSuitability(*kept, false);
    if (Velmora::Scenario* scenario = Velmora::Globals::scenario.Get()) {
        // For the patient "anna" and the verb "given" the events are "anna.given_product",
        // "anna.product_given" and, for each component, "anna.", its generic name and ".given".
        scenario->NotifyEvents(npcID + "." + verb + "_product");
        scenario->NotifyEvents(npcID + ".product_" + verb);
        for (const DrugComponent& component : kept->components)
            scenario->NotifyEvents(npcID + "." + component.generic + "." + verb);
    }
    product.ResetState();
    // A box made for the patient goes; a shelf product stays on its shelf.
    if (typeid(product) == typeid(PhysicalTakeableProduct)) Engine::Object::Destroy(&product.gameObject());
}

} // namespace Calyra
