/*
 * Checks the rules that score a product given to a patient. A rule is read from XML, and Evaluate
 * first decides whether it applies, by product id or ATC prefix and by its condition; with true as
 * second argument it also records score events for the label, the dose and the supply on the
 * running scenario. Recorded turns those events into tuples that can be compared whole. The last
 * test writes a rule out and reads it back to show that its parts survive.
 */
#include "core/XmlHelper.h"
#include "engine/core/GameObject.h"
#include "pharmacy/DoseAdministration.h"
#include "pharmacy/InstructionsLabel.h"
#include "pharmacy/ProductProvision.h"
#include "pharmacy/TakeableProduct.h"
#include "scenario/RunningScenario.h"
#include "scenario/Score.h"
#include "world/Conversationalist.h"

#include <gtest/gtest.h>
#include <pugixml.hpp>

#include <tuple>

namespace Testing {
namespace {

using Calyra::ProductProvision;
using Calyra::TakeableProduct;

class ProductProvisionTest : public RunningScenario {
protected:
    ProductProvisionTest() {
        // Responses without a character are kept on the managers object.
        Velmora::Globals::managersObject = &scenario->gameObject();
        products = Engine::GameObject::Create("ProductsContainer");
    }

    // Each call adds one more component to the shared container object, which owns it; the
    // returned pointer is only for use within the test.
    TakeableProduct* Product(const std::string& id, const std::string& atc, const std::string& name) {
        auto* product = products->AddComponent<TakeableProduct>();
        product->id = id;
        product->ATCcode = atc;
        product->objectName = name;
        return product;
    }

    Velmora::Conversationalist* Patient(const std::string& name) {
        auto* patient = Engine::GameObject::Create(name)->AddComponent<Velmora::Conversationalist>();
        patient->objectName = name;
        return patient;
    }

    // The document is local and dies on return, so the rule must hold its own copy of whatever it
    // needs later. By default pugixml drops blank text between nodes, so first_child is the
    // provided_product element even when the string opens with a line break.
    static std::unique_ptr<ProductProvision> Rule(const std::string& xml) {
        pugi::xml_document document;
        // EXPECT is used because gtest's ASSERT macros return without a value and do not compile
        // in a function that returns one.
        EXPECT_TRUE(document.load_string(xml.c_str()));
        auto rule = std::make_unique<ProductProvision>();
        rule->LoadFromXml(document.first_child());
        return rule;
    }

    static std::shared_ptr<Calyra::InstructionsLabel> Label(const std::string& coded) {
        auto label = std::make_shared<Calyra::InstructionsLabel>();
        label->LoadFromCodedText(coded);
        return label;
    }

    // Drops the event keys and keeps score, rationale and context in the order scoreEvents yields
    // them, so comparing the vectors also checks the order of scoring.
    std::vector<std::tuple<std::int32_t, std::string, std::string>> Recorded() const {
        std::vector<std::tuple<std::int32_t, std::string, std::string>> recorded;
        for (const auto& [key, event] : scenario->scoreEvents)
            recorded.emplace_back(event.score->score, event.score->rationale, event.context);
        return recorded;
    }

    Engine::GameObject* products = nullptr;
};

// The scores 10, 2, 5 and 3 all differ, so a recorded number shows which part of the rule produced
// it. The two instruction texts differ only in their third field, 7 against 5.
constexpr const char* AmoxicillinRule = R"(
    <provided_product id="au-0501" type="0" strength="500">
      <score modifier="10">Amoxicillin supplied.</score>
      <dependencies></dependencies>
      <instructions><text>1//tds//7//False//1//d</text><score modifier="2">Seven days.</score></instructions>
      <instructions><text>1//tds//5//False//1//d</text><score modifier="5">Five days.</score></instructions>
      <doseAdministration minDose="1" maxDose="2" route="3"><score modifier="3">By mouth.</score></doseAdministration>
    </provided_product>)";

TEST_F(ProductProvisionTest, ARuleNamesItsProductByIdOrByAtcPrefix) {
    // Type 1 matches the start of the ATC code with case respected: N02 fits N02BE01 and N02
    // itself, but not the shorter N0 or n02be01. Type 0 needs the exact product id, so au-00011
    // fails against au-0001 although it begins with it. Type 2 applies to nothing, even with a
    // fitting prefix.
    const struct {
        int type;
        const char* id;
        const char* productId;
        const char* atc;
        bool applies;
    } cases[] = {
        {1, "N02", "p", "N02BE01", true}, {1, "N02", "p", "N02", true},  {1, "N02", "p", "N0", false},
        {1, "N02", "p", "n02be01", false}, {1, "", "p", "R06AX13", true}, {0, "au-0001", "au-0001", "", true},
        {0, "au-0001", "AU-0001", "", false}, {0, "au-0001", "au-00011", "", false}, {2, "N02", "p", "N02BE01", false},
    };
    for (const auto& c : cases) {
        const auto rule = Rule("<provided_product id='" + std::string(c.id) + "' type='" + std::to_string(c.type) +
                               "' strength='0'/>");
        EXPECT_EQ(rule->Evaluate(*Product(c.productId, c.atc, "box"), false), c.applies)
            << c.type << " " << c.id << " " << c.productId << " " << c.atc;
    }
    // With false as second argument Evaluate only answers the question, so even the cases that
    // apply leave no score event.
    EXPECT_TRUE(scenario->scoreEvents.empty());
}

TEST_F(ProductProvisionTest, ARuleWaitsForItsCondition) {
    const auto rule = Rule("<provided_product id='N02BE' type='1' strength='0'>"
                           "<dependencies>customer.asked about fever</dependencies></provided_product>");
    TakeableProduct& paracetamol = *Product("au-0001", "N02BE01", "Paracetamol 500mg tablets [20]");
    // The condition is looked at on each call: the same rule object turns from false to true once
    // the event has been reported.
    EXPECT_FALSE(rule->Evaluate(paracetamol, false));
    scenario->NotifyEvents("customer.asked about fever");
    EXPECT_TRUE(rule->Evaluate(paracetamol, false));
}

TEST_F(ProductProvisionTest, AnAcceptedProductScoresItsLabelItsDoseAndTheRuleInThatOrder) {
    const auto rule = Rule(AmoxicillinRule);
    rule->npc = Patient("Jess Arden");
    TakeableProduct& box = *Product("au-0501", "J01CA04", "Amoxicillin 500mg capsules [20]");
    // The label equals the rule's second instruction text, hence 5 points and not 2. The box is
    // given no dose or route, so it misses the band of 1 to 2 on route 3 and the dose event is the
    // -5. The rule's own 10 comes last.
    box.instructionsLabel = Label("1//tds//5//False//1//d");

    ASSERT_TRUE(rule->Evaluate(box, true));

    using Event = std::tuple<std::int32_t, std::string, std::string>;
    EXPECT_EQ(Recorded(),
              (std::vector<Event>{{5, "Five days.", "Labelled: Amoxicillin 500mg capsules [20]->Jess Arden"},
                                  {-5, "Incorrect dose administered.",
                                   "Administered dose: Amoxicillin 500mg capsules [20]->Jess Arden"},
                                  {10, "Amoxicillin supplied.", "Gave Amoxicillin 500mg capsules [20]->Jess Arden"}}));
}

TEST_F(ProductProvisionTest, MissingPiecesRecordNoEventAndAWrongLabelScoresNothing) {
    // This rule has a supply score but no instructions and no dose bands, so the label on the box
    // is not judged and one event is recorded.
    const auto bare = Rule("<provided_product id='J01' type='1' strength='0'><score modifier='-5'>Wrong antibiotic.</score>"
                           "</provided_product>");
    TakeableProduct& cefalexin = *Product("au-0503", "J01DB01", "Cefalexin 500mg capsules [20]");
    cefalexin.instructionsLabel = Label("1//qid//5//False//1//d");
    ASSERT_TRUE(bare->Evaluate(cefalexin, true));
    ASSERT_EQ(scenario->scoreEvents.size(), 1u);

    const auto labelled = Rule(AmoxicillinRule);
    TakeableProduct& unlabelled = *Product("au-0501", "J01CA04", "Amoxicillin 500mg capsules [20]");
    // A dose of 1.5 on route 3 lies within the band, which earns the 3. No label is set yet, so
    // Evaluate records no label event, and with no npc on the rule the contexts end without `->`
    // and a name.
    unlabelled.administeringDose = 1.5f;
    unlabelled.administeringRoute = 3;
    ASSERT_TRUE(labelled->Evaluate(unlabelled, true));
    unlabelled.instructionsLabel = Label("2//tds//5//False//1//d");
    // The label's first field is 2, which fits neither instruction text. CheckInstructions returns
    // a score of 0 with a rationale instead of null, and it records nothing itself: the list below
    // holds no label event.
    EXPECT_EQ(labelled->CheckInstructions(*unlabelled.instructionsLabel)->score, 0);
    EXPECT_EQ(labelled->CheckInstructions(*unlabelled.instructionsLabel)->rationale,
              "Incorrect usage instructions on label.");

    using Event = std::tuple<std::int32_t, std::string, std::string>;
    EXPECT_EQ(Recorded(), (std::vector<Event>{{-5, "Wrong antibiotic.", "Gave Cefalexin 500mg capsules [20]"},
                                              {3, "By mouth.", "Administered dose: Amoxicillin 500mg capsules [20]"},
                                              {10, "Amoxicillin supplied.", "Gave Amoxicillin 500mg capsules [20]"}}));
}

TEST_F(ProductProvisionTest, ADoseBandHoldsItsEndsOnItsRouteOnly) {
    Calyra::DoseAdministration band;
    band.minDose = 1.f;
    band.maxDose = 2.f;
    band.route = 3;
    // Both ends belong to the band and there is no tolerance: 2 matches, while 2.0001 and 0.9999
    // do not. The right dose on route 0 fails as well.
    for (const auto& [dose, route, matches] : std::initializer_list<std::tuple<float, int, bool>>{
             {1.f, 3, true}, {1.5f, 3, true}, {2.f, 3, true}, {2.f, 0, false}, {2.0001f, 3, false}, {0.9999f, 3, false}})
        EXPECT_EQ(band.Matches(dose, route), matches) << dose << " by route " << route;
    // ToString writes the shortest form of a number, while FixedPoint pads to four decimals.
    // FindResponse gives null here although 1.5 on route 3 fits, since the band holds no
    // responses.
    EXPECT_EQ(band.ToString(), "minDose:1. maxDose:2. Route:3");
    EXPECT_EQ(Calyra::DoseAdministration::FixedPoint(0.5f), "0.5000");
    EXPECT_EQ(band.FindResponse(1.5f, 3), nullptr);
}

TEST_F(ProductProvisionTest, TwoPatientsGivenTheSameBoxBothScore) {
    // The rules are alike and the box is the same, so only the patient tells the two events apart.
    // Were they told apart by product alone, the second would be lost and the total would be 2,
    // not 4.
    const auto first = Rule("<provided_product id='N02BE' type='1' strength='0'><score modifier='2'>Fine.</score></provided_product>");
    const auto second = Rule("<provided_product id='N02BE' type='1' strength='0'><score modifier='2'>Fine.</score></provided_product>");
    first->npc = Patient("Jess Arden");
    second->npc = Patient("Pat Vance");
    TakeableProduct& box = *Product("au-0001", "N02BE01", "Paracetamol 500mg tablets [20]");

    first->Evaluate(box, true);
    second->Evaluate(box, true);

    EXPECT_EQ(scenario->scoreEvents.size(), 2u);
    EXPECT_EQ(scenario->runningScoreTotal, 4);
}

TEST_F(ProductProvisionTest, ARuleWrittenAndReadAgainKeepsEveryPartInOrder) {
    const auto rule = Rule(R"(
        <provided_product id="au-0501" type="0" strength="0.5">
          <score modifier="10">Supplied.</score>
          <dependencies>customer.asked</dependencies>
          <instructions><text>1//tds//7//False//1//d</text><score modifier="2">Seven.</score></instructions>
          <instructions><text>1//tds//5//True//1//n//L1</text><score modifier="5">Five.</score></instructions>
          <doseAdministration minDose="0.5" maxDose="1" route="0"><score modifier="3">Oral.</score>
            <response id="swallowed"><event>customer.swallowed</event></response></doseAdministration>
          <doseAdministration minDose="0.5" maxDose="1" route="0"><score modifier="9">Repeated.</score></doseAdministration>
          <doseAdministration minDose="2" maxDose="4" route="2"><score modifier="1">Injected.</score></doseAdministration>
        </provided_product>)");
    // Bands are keyed by their minimum, maximum and route, so the second 0.5 to 1 on route 0
    // counts as a repeat even with another score. The first one stays, with its 3 points and its
    // response.
    ASSERT_EQ(rule->doseAdministration.size(), 2u) << "the repeated band is skipped";

    Velmora::Helpers::XmlHelper out;
    const pugi::xml_node written = rule->ToXml(out);
    // Doses are written with four decimals but the key of a band is built from the number read
    // back, so 0.5000 in the XML becomes minDose:0.5 again in the check below.
    EXPECT_STREQ(written.child("doseAdministration").attribute("minDose").value(), "0.5000");
    auto again = std::make_unique<ProductProvision>();
    again->LoadFromXml(written);

    EXPECT_EQ(again->codeType, 0);
    EXPECT_EQ(again->id, "au-0501");
    EXPECT_EQ(again->strength, 0.5f);
    EXPECT_EQ(again->provisionScore->ToString(), rule->provisionScore->ToString());
    EXPECT_EQ(again->dependency->original(), "customer.asked");
    ASSERT_EQ(again->instructions.size(), 2u);
    for (std::size_t i = 0; i < 2; ++i) {
        EXPECT_EQ(again->instructions[i].first->ToCodedText(), rule->instructions[i].first->ToCodedText());
        EXPECT_EQ(again->instructions[i].second->ToString(), rule->instructions[i].second->ToString());
    }
    ASSERT_EQ(again->doseAdministration.size(), 2u);
    EXPECT_EQ(again->doseAdministration[0].first, "minDose:0.5. maxDose:1. Route:0");
    EXPECT_EQ(again->doseAdministration[1].first, "minDose:2. maxDose:4. Route:2");
    EXPECT_EQ(again->doseAdministration[0].second->responses.size(), 1u);
    // Index 1 is the third band in the source text; a 9 here would mean the skipped repeat had
    // come through.
    EXPECT_EQ(again->doseAdministration[1].second->score->score, 1);
}

} // namespace
} // namespace Testing
