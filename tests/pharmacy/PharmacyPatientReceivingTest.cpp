/*
 * Exercises what happens when a pharmacy patient is handed a product or receives a dose of it. The
 * fixture puts a patient with one provision rule, a shelf and a player into a running scenario and
 * lets the player carry one amoxicillin. Tests call Given or ReceiveDrug, then look at the
 * player's inventory, the fired events and the patient's list of provided products. Scores appear
 * only once EvaluateProvidedProducts is called.
 */
#include "core/XmlHelper.h"
#include "engine/core/GameObject.h"
#include "pharmacy/DoseAdministration.h"
#include "pharmacy/InstructionsLabel.h"
#include "pharmacy/PharmacyPatientNPC.h"
#include "pharmacy/PhysicalTakeableProduct.h"
#include "pharmacy/ProductProvision.h"
#include "pharmacy/TakeableProduct.h"
#include "scenario/RunningScenario.h"
#include "scenario/Response.h"
#include "scenario/Score.h"
#include "world/AttackableEntity.h"
#include "world/PlayerManager.h"
#include "world/TakeableObject.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <pugixml.hpp>

#include <memory>
#include <string>
#include <vector>

namespace Testing {
namespace {

using Calyra::PharmacyPatientNPC;
using Calyra::TakeableProduct;
using ::testing::ElementsAre;

// One rule with three separately scored parts: 10 for supplying the product, 5 for matching
// directions and 3 for the dose. The band runs from 1 to 1 on route 0, so a dose of 1 is inside it
// and a dose of 3 is not.
constexpr const char* AmoxicillinRule = R"(
    <provided_product id="au-0501" type="0" strength="500">
      <score modifier="10">Amoxicillin supplied as prescribed.</score>
      <instructions><text>1//tds//5//False//1//d</text><score modifier="5">Directions match.</score></instructions>
      <doseAdministration minDose="1" maxDose="1" route="0">
        <score modifier="3">One capsule by mouth.</score>
        <response id="first_dose"><event>customer.first dose</event></response>
      </doseAdministration>
    </provided_product>)";

// A patient at the counter with one provision rule, a shelf holding amoxicillin, and the player
// carrying what the shelf offered.
class PharmacyPatientReceivingTest : public RunningScenario {
protected:
    PharmacyPatientReceivingTest() {
        Velmora::Globals::managersObject = &scenario->gameObject();
        player = scenario->gameObject().AddComponent<Velmora::PlayerManager>();
        patient = Engine::GameObject::Create("Jess")->AddComponent<PharmacyPatientNPC>();
        patient->npcID = "customer";
        patient->objectName = "Jess Arden";
        pugi::xml_document rule;
        EXPECT_TRUE(rule.load_string(AmoxicillinRule));
        auto provision = std::make_shared<Calyra::ProductProvision>();
        // The rule element is the root of the parsed text, so the first child is the
        // provided_product itself.
        provision->LoadFromXml(rule.first_child());
        provision->npc = patient;
        patient->AddProvisionRule("provided_product 0", provision);
        shelf = Engine::GameObject::Create("Shelf_5");
        amoxicillin = Carried<TakeableProduct>("au-0501");
        Step();
    }

    // Creates a product of the given type under the shelf and has the player take it. Shelf and
    // inventory both matter later: a handed over shelf product must return to this parent and
    // leave the inventory. The details are the same on each call, so a second product with the
    // same id stands for the same medicine.
    template <typename T> T* Carried(const std::string& id) {
        auto* product = Engine::GameObject::Create(id, &shelf->transform())->AddComponent<T>();
        product->id = id;
        product->objectName = "Amoxicillin 500mg capsules [20]";
        product->productName = "Amoxicillin 500mg capsules";
        product->components.push_back({"amoxicillin", "500", "mg"});
        product->defaultScore = std::make_shared<Velmora::Score>();
        product->defaultScore->setScore(-5, "Wrong product");
        player->take(product);
        return product;
    }

    Velmora::PlayerManager* player = nullptr;
    PharmacyPatientNPC* patient = nullptr;
    Engine::GameObject* shelf = nullptr;
    TakeableProduct* amoxicillin = nullptr;
};

TEST_F(PharmacyPatientReceivingTest, AHandedOverProductIsKeptAsItWasReportedAndPutBackOnItsShelf) {
    // The label goes on before the hand-over and carries the same coded text as the rule's
    // instructions, so the directions match.
    amoxicillin->instructionsLabel = std::make_shared<Calyra::InstructionsLabel>();
    amoxicillin->instructionsLabel->LoadFromCodedText("1//tds//5//False//1//d");
    patient->Given(amoxicillin);

    EXPECT_TRUE(player->inventory.empty());
    EXPECT_THAT(FiredEvents(), ElementsAre("customer.given_product", "customer.product_given",
                                           "customer.amoxicillin.given"));
    EXPECT_EQ(amoxicillin->transform().parent(), &shelf->transform());
    EXPECT_FALSE(amoxicillin->isTaken);
    ASSERT_EQ(patient->productsProvided.size(), 1u);
    EXPECT_NE(patient->productsProvided[0].get(), amoxicillin) << "a snapshot, not the shelf product";
    EXPECT_FALSE(patient->productsProvided[0]->npc) << "handing over does not name the receiver";
    EXPECT_TRUE(scenario->scoreEvents.empty()) << "assessed only at the end in play";

    // A box made for the patient goes from the scene; what the patient keeps of it is assessed.
    auto* box = Carried<Calyra::PhysicalTakeableProduct>("au-0501");
    patient->Given(box);
    // Both objects are named au-0501, so the lookup by name after this frame is compared by
    // pointer to tell which of them is left.
    Step();
    EXPECT_EQ(Engine::GameObject::Find("au-0501"), &amoxicillin->gameObject()) << "only the shelf product is left";
    // The live product loses its label after the hand-over. The "Labelled" entry expected below
    // can therefore come only from the copy the patient kept.
    amoxicillin->instructionsLabel.reset();
    patient->EvaluateProvidedProducts();
    std::vector<std::string> contexts;
    for (const auto& [key, event] : scenario->scoreEvents) contexts.push_back(event.context);
    // Two products were provided but only three entries are expected, one each for label, dose and
    // supply. A box assessed separately would add entries of its own.
    EXPECT_THAT(contexts, ElementsAre("Labelled: Amoxicillin 500mg capsules [20]->Jess Arden",
                                      "Administered dose: Amoxicillin 500mg capsules [20]->Jess Arden",
                                      "Gave Amoxicillin 500mg capsules [20]->Jess Arden"))
        << "the label as it was when handed over; the box counts as the same product";
}

TEST_F(PharmacyPatientReceivingTest, ADeadPatientTakesNothingAndAnythingButAProductIsRefused) {
    // A plain takeable object, not a product: it must neither be recorded nor fire the
    // given_product event.
    auto* cup = Engine::GameObject::Create("Cup")->AddComponent<Velmora::TakeableObject>();
    cup->objectName = "cup";
    patient->Given(cup);
    EXPECT_TRUE(patient->productsProvided.empty());
    EXPECT_FALSE(Velmora::Scenario::usedEvents.contains("customer.given_product"));

    // The patient reads its death from the linked attackable entity, so the link and the flag are
    // both set before the calls. Handing over and administering are separate ways in, and each has
    // to refuse: no record, no event, and the product remains in the inventory.
    patient->attackableEntity = patient->gameObject().AddComponent<Velmora::AttackableEntity>();
    patient->attackableEntity->dead = true;
    patient->Given(amoxicillin);
    patient->ReceiveDrug(amoxicillin);
    EXPECT_TRUE(patient->productsProvided.empty());
    EXPECT_EQ(player->inventory.size(), 1u) << "it stays with the player";
    EXPECT_TRUE(Velmora::Scenario::usedEvents.empty());
}

TEST_F(PharmacyPatientReceivingTest, AnAdministeredDoseInItsBandFiresTheBandsResponseAndNamesThePatient) {
    // Follows the loaded rule down to its first rule, first dose band and first response. The
    // patient keeps the rule, so the pointer stays usable through both administrations.
    Velmora::Response* firstDose =
        patient->productProvisionRules[0].second->doseAdministration[0].second->responses[0].Get();
    // The dose lies in the band of 1 to 1. The route is left as created, and it has to fit the
    // band's route 0 as well for the response to fire.
    amoxicillin->administeringDose = 1;
    patient->ReceiveDrug(amoxicillin);
    EXPECT_TRUE(firstDose->used);
    EXPECT_THAT(FiredEvents(), ElementsAre("customer.administered_product", "customer.product_administered",
                                           "customer.amoxicillin.administered"));
    ASSERT_EQ(patient->productsProvided.size(), 1u);
    // Unlike a hand-over, administering names the receiver on the kept record.
    EXPECT_EQ(patient->productsProvided[0]->npc.Get(), patient);
    EXPECT_EQ(patient->productsProvided[0]->administeringDose, 1.f);

    // Outside every band: no response, the patient only thanks.
    firstDose->used = false;
    amoxicillin = Carried<TakeableProduct>("au-0501");
    amoxicillin->administeringDose = 3;
    patient->ReceiveDrug(amoxicillin);
    EXPECT_FALSE(firstDose->used);
    EXPECT_EQ(patient->productsProvided.size(), 2u);
}

} // namespace
} // namespace Testing
