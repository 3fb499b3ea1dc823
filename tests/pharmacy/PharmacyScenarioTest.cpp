/*
 * Runs a pharmacy scenario inside a test engine and checks how it answers events, loads its
 * characters and scores the ending. The fixture swaps the scenario it inherits for a
 * PharmacyScenario through Velmora::Globals::scenario, and KeyResponse files fake responses in the
 * static map Scenario::interactResponses. NotifyEvents looks up a response by event key and
 * reports a further event named after it before firing it, so answers nest. Other tests load
 * characters from XML, or call EndScenario and step the clock past its delay.
 */
#include "pharmacy/PharmacyScenario.h"

#include "engine/core/ObjectQueries.h"
#include "pharmacy/PharmacyGlobals.h"
#include "pharmacy/PharmacyPatientNPC.h"
#include "pharmacy/ProductDatabase.h"
#include "pharmacy/TakeableProduct.h"
#include "scenario/RunningScenario.h"
#include "scenario/ScenarioLoadingFixture.h"
#include "scenario/Score.h"
#include "world/InteractiveNPC.h"
#include "world/InteractivePhone.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace Testing {
namespace {

using Calyra::PharmacyPatientNPC;
using Calyra::PharmacyScenario;
using ::testing::ElementsAre;
using Velmora::Scenario;

// The pharmacy's scenario in place of the platform's, with a product catalogue that is ready.
class PharmacyScenarioTest : public ScenarioLoadingFixture {
protected:
    // The new component sits on the inherited scenario's game object, and the global pointer is
    // moved to it so that code going through Velmora::Globals reaches the pharmacy's one. The
    // catalogue is marked ready by hand, with no products loaded.
    PharmacyScenarioTest() {
        pharmacy = scenario->gameObject().AddComponent<PharmacyScenario>();
        Velmora::Globals::scenario = pharmacy;
        auto* catalogue = scenario->gameObject().AddComponent<Calyra::ProductDatabase>();
        catalogue->ready = true;
        Calyra::PharmacyGlobals::productDatabase = catalogue;
    }

    // A response with that id under the event key; `onFire` runs inside its firing.
    RecordingResponse& KeyResponse(const std::string& key, const std::string& responseId) {
        // The FixedInteractResponse is handed only a raw pointer, so the shared pointer kept in
        // `responses` is what keeps the response alive for the length of the test.
        auto response = std::make_shared<RecordingResponse>();
        response->id = responseId;
        // `key` is captured by value because the caller may change its string afterwards, as the
        // nesting test does with `key += ".1"`.
        response->onFire = [this, key] { fired.push_back(key); };
        responses.push_back(response);
        Scenario::interactResponses[key] = std::make_shared<FixedInteractResponse>(response.get());
        return *response;
    }

    PharmacyScenario* pharmacy = nullptr;
    std::vector<std::shared_ptr<RecordingResponse>> responses;
    std::vector<std::string> fired;
};

TEST_F(PharmacyScenarioTest, AnEventReportsTheResponseItChoseBeforeFiringIt) {
    KeyResponse("customer.greet", "3");
    RecordingResponse& chosen = KeyResponse("customer.greet.3", "wave");

    // Mixed case goes in and lower case is recorded. The chain runs customer.greet, response 3,
    // customer.greet.3, response wave, customer.greet.3.wave, where no response is filed and it
    // stops.
    pharmacy->NotifyEvents("Customer.Greet");
    EXPECT_THAT(FiredEvents(), ElementsAre("customer.greet", "customer.greet.3", "customer.greet.3.wave"));
    EXPECT_THAT(fired, ElementsAre("customer.greet.3", "customer.greet")) << "the nested event's response first";
    EXPECT_THAT(chosen.contexts, ElementsAre("customer greet 3"));
    EXPECT_TRUE(logs.Contains("Response:customer.greet.3"));

    // Reported again: recorded and logged once, answered every time.
    pharmacy->NotifyEvents("customer.greet");
    EXPECT_EQ(logs.Count("Event fired: customer.greet.3"), 1);
    EXPECT_EQ(fired.size(), 4u);
}

TEST_F(PharmacyScenarioTest, EventsNestedTooDeeplyAreRecordedButNotAnswered) {
    // Each response's event selects the next: a chain far deeper than the guard allows.
    std::string key = "loop";
    std::string unanswered;
    // Twice the limit is filed, so it is the guard that ends the chain and not a missing response.
    // Depth 0 is `loop` and each level adds `.1`; the key at depth 32, with 32 suffixes, is the
    // first to go unanswered.
    for (int depth = 0; depth < 2 * PharmacyScenario::MaxEventDepth; ++depth) {
        KeyResponse(key, "1");
        if (depth == PharmacyScenario::MaxEventDepth) unanswered = key;
        key += ".1";
    }
    pharmacy->NotifyEvents("loop");
    EXPECT_TRUE(logs.Contains("PharmacyScenario::NotifyEvents:: Events nested 32 deep; not answering " +
                              unanswered + "."));
    EXPECT_EQ(fired.size(), static_cast<std::size_t>(PharmacyScenario::MaxEventDepth));
    EXPECT_EQ(fired.back(), "loop") << "the outer responses still fire once the nesting unwinds";

    // The guard unwinds with the events: the next report is answered in full again.
    fired.clear();
    // From `loop.1.1` there are still 62 filed keys ahead, so 32 answers come out only if the
    // depth count went back to zero after the first report.
    pharmacy->NotifyEvents("loop.1.1");
    EXPECT_EQ(fired.size(), static_cast<std::size_t>(PharmacyScenario::MaxEventDepth));
}

constexpr const char* pharmacyScene = R"(
  <object name="Spawner">
    <component type="Velmora.SpawnManager">
      <field name="androidAvailableNPCs"><item value="WomanCasual"/></field>
    </component>
  </object>
  <object name="Counter Spawn Point" position="2 0 0">
    <component type="Velmora.SpawnPoint"><field name="itemLimit" value="-1"/></component>
  </object>
  <object name="Telephone">
    <component type="Velmora.InteractivePhone"><field name="npcHolder" ref="Caller"/></component>
    <object name="Caller"/>
  </object>)";

// The class attribute separates the last three: pharmacy-patient and hospital-patient both give a
// PharmacyPatientNPC, while Carer gives another InteractiveNPC. The avatar matches the one entry
// in the scene's androidAvailableNPCs.
constexpr const char* pharmacyCharacters = R"(
  <NPC id="telephone-prescriber" name="Dr Ollen" class="pharmacy-patient" avatar="WomanCasual"><spawn>Counter</spawn></NPC>
  <NPC id="customer" name="" class="pharmacy-patient" avatar="WomanCasual"><spawn>Counter</spawn></NPC>
  <NPC id="ward" name="Lee Roe" class="hospital-patient" avatar="WomanCasual"><spawn>Counter</spawn></NPC>
  <NPC id="carer" name="Pat Vance" class="Carer" avatar="WomanCasual"><spawn>Counter</spawn></NPC>)";

TEST_F(PharmacyScenarioTest, CharactersBecomePatientsByTheirClassAndThePrescriberTakesTheTelephone) {
    Testing::ScenarioContent::RegisterScene(dataDir, "Pharmacy", pharmacyScene);
    PharmacyPatientNPC::allPharmacyPatients.emplace_back(
        Engine::GameObject::Create("Earlier")->AddComponent<PharmacyPatientNPC>());
    Scenario::StartLoadingScenario(AddLocalScenario("Dispensing", "Pharmacy", "", pharmacyCharacters));
    ASSERT_TRUE(StepUntil([&] { return EventRecorded("scenario.loaded"); }));

    const auto* phone = Engine::ObjectQueries::FindObjectOfType<Velmora::InteractivePhone>();
    auto* prescriber = dynamic_cast<PharmacyPatientNPC*>(Velmora::Conversationalist::Find("telephone-prescriber"));
    ASSERT_NE(prescriber, nullptr);
    // The prescriber's component sits on the phone's holder object, Caller, although the XML names
    // the counter as its spawn. Its classType ends up as its id instead of the class in the XML.
    EXPECT_EQ(&prescriber->gameObject(), phone->npcHolder.Get());
    EXPECT_TRUE(prescriber->disembodied);
    EXPECT_FALSE(prescriber->canBeAdministeredTo);
    EXPECT_EQ(prescriber->classType, "telephone-prescriber");

    auto* customer = dynamic_cast<PharmacyPatientNPC*>(Velmora::Conversationalist::Find("customer"));
    ASSERT_NE(customer, nullptr);
    EXPECT_EQ(customer->objectName, "no_name");
    auto* ward = dynamic_cast<PharmacyPatientNPC*>(Velmora::Conversationalist::Find("ward"));
    ASSERT_NE(ward, nullptr) << "the ward's patient is a pharmacy patient too";
    auto* carer = Velmora::Conversationalist::Find("carer");
    ASSERT_NE(carer, nullptr);
    EXPECT_EQ(dynamic_cast<PharmacyPatientNPC*>(carer), nullptr);
    EXPECT_NE(dynamic_cast<Velmora::InteractiveNPC*>(carer), nullptr);

    std::vector<PharmacyPatientNPC*> listed;
    for (const auto& patient : PharmacyPatientNPC::allPharmacyPatients) listed.push_back(patient.Get());
    EXPECT_THAT(listed, ::testing::UnorderedElementsAre(prescriber, customer, ward)) << "the earlier one was dropped";
}

TEST_F(PharmacyScenarioTest, AScenarioWithoutARegionPlaysTheAustralianCatalogue) {
    pharmacy->scenarioManifestItem.region = "";
    pharmacy->LoadSpecific();
    EXPECT_EQ(pharmacy->scenarioManifestItem.region, "au");
}

TEST_F(PharmacyScenarioTest, TheEndAssessesEveryPatientAtOnceAndEndsAfterTheDelay) {
    auto* patient = Engine::GameObject::Create("Jess")->AddComponent<PharmacyPatientNPC>();
    patient->objectName = "Jess Arden";
    auto product = std::make_shared<Calyra::TakeableProduct>();
    product->objectName = "Ibuprofen 200mg tablets [24]";
    product->defaultScore = std::make_shared<Velmora::Score>();
    product->defaultScore->setScore(-5, "Wrong product");
    patient->productsProvided = {product, product};
    // A patient removed before the end is passed over.
    Engine::Object::DestroyImmediate(&Engine::GameObject::Create("Gone")->AddComponent<PharmacyPatientNPC>()->gameObject());

    pharmacy->EndScenario(2);
    ASSERT_EQ(pharmacy->scoreEvents.size(), 1u) << "the same product twice counts once";
    EXPECT_EQ(pharmacy->runningScoreTotal, -5);
    EXPECT_FALSE(EventRecorded("scenario.ended"));

    // 60 steps of 1/60 s use up one second of the two. After the second EndScenario, 70 more bring
    // the total to about 2.17 s, enough for the first wait but only 1.17 s of a new one, so the
    // ending shows that a repeated call does not restart the delay.
    Step(60, 1.f / 60.f);
    pharmacy->EndScenario(2);
    EXPECT_EQ(pharmacy->scoreEvents.size(), 1u) << "assessed again during the wait, to the same score card";
    Step(70, 1.f / 60.f);
    EXPECT_TRUE(EventRecorded("scenario.ended"));
    EXPECT_TRUE(pharmacy->scenarioEnded);
    EXPECT_EQ(pharmacy->runningScoreTotal, -5);
}

} // namespace
} // namespace Testing
