/*
 * Covers how a pharmacy patient is read from scenario XML, written back, assessed and turned into
 * from an ordinary character. Reading waits for the product catalogue, so the fixture provides one
 * that is already marked ready. Read builds a patient from a fragment and Written saves it, while
 * ChildNames and PatientTags reduce the saved text to what a test compares. Assessment tests fill
 * the list of provided products by hand, evaluate it and look at the scenario's score events
 * through Recorded.
 */
#include "core/XmlHelper.h"
#include "engine/core/GameObject.h"
#include "pharmacy/InstructionsLabel.h"
#include "pharmacy/PharmacyGlobals.h"
#include "pharmacy/PharmacyPatientNPC.h"
#include "pharmacy/PharmacyScenario.h"
#include "pharmacy/Prescription.h"
#include "pharmacy/ProductDatabase.h"
#include "pharmacy/ProductProvision.h"
#include "pharmacy/TakeableProduct.h"
#include "scenario/RunningScenario.h"
#include "scenario/Score.h"
#include "world/InteractiveNPC.h"
#include "core/UserSettings.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <pugixml.hpp>

#include <algorithm>
#include <memory>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

namespace Testing {
namespace {

using Calyra::PharmacyPatientNPC;
using Calyra::TakeableProduct;
using ::testing::ElementsAre;

// A running scenario whose document holds the characters under test, and a product catalogue that
// is ready and holds the prescribed amoxicillin.
class PharmacyPatientTest : public RunningScenario {
protected:
    PharmacyPatientTest() {
        Velmora::Globals::managersObject = &scenario->gameObject();
        scenario->upToDate = true;
        catalogue = scenario->gameObject().AddComponent<Calyra::ProductDatabase>();
        Calyra::PharmacyGlobals::productDatabase = catalogue;
        // The only entry in the catalogue, so au-0501 is the one id that a prescription or rule
        // can be resolved to here.
        auto* amoxicillin = scenario->gameObject().AddComponent<TakeableProduct>();
        amoxicillin->id = "au-0501";
        catalogue->AllProducts.emplace(amoxicillin->id, amoxicillin);
        // With this flag set, Read returns a patient that is already loaded. A test that clears it
        // has to run frames before the patient's data can be checked.
        catalogue->ready = true;
    }

    // Reads the character `id` of `npcs` (the content of the scenario's NPCs element).
    PharmacyPatientNPC* Read(const std::string& npcs, const std::string& id) {
        // The wrapper supplies the path that the load call below asks for. Each call replaces the
        // scenario's whole document, so an earlier patient must have finished loading before the
        // next one is read.
        EXPECT_TRUE(scenario->xmlDoc.load_string(("<scenario><NPCs>" + npcs + "</NPCs></scenario>").c_str()));
        auto* patient = Engine::GameObject::Create(id)->AddComponent<PharmacyPatientNPC>();
        patient->npcID = id;
        patient->NetworkLoadNPCData("/scenario/NPCs/NPC", id);
        return patient;
    }

    static std::string Sample() {
        pugi::xml_document file;
        // Takes the customer out of the sample scenario on disk, so the values expected by the
        // tests below depend on that file. If the character were not found, the text would be
        // empty and the patient would have nothing to read. Raw format adds no indentation or line
        // breaks.
        EXPECT_TRUE(file.load_file(SourcePath("data/scenarios/Sample Pharmacy_en_au/scenario.xml").c_str()));
        std::ostringstream text;
        file.select_node("/scenario/NPCs/NPC[@id='customer']").node().print(text, "", pugi::format_raw);
        return text.str();
    }

    // The patient's element as saving writes it.
    static std::string Written(const PharmacyPatientNPC& patient) {
        pugi::xml_document out;
        // Saving appends the patient's element to the node it is given. The outer first child is
        // therefore the NPCs wrapper and the inner one the patient.
        EXPECT_TRUE(patient.ToXml(out.append_child("NPCs")));
        std::ostringstream text;
        out.first_child().first_child().print(text, "", pugi::format_raw);
        return text.str();
    }

    static std::vector<std::string> ChildNames(const std::string& element) {
        pugi::xml_document document;
        EXPECT_TRUE(document.load_string(element.c_str()));
        // Names are kept in document order with repeats, so both the order and the number of tags
        // can be compared.
        std::vector<std::string> names;
        for (pugi::xml_node child : document.first_child().children()) names.emplace_back(child.name());
        return names;
    }

    // The patient's own tags of a written element, as text.
    static std::string PatientTags(const std::string& element) {
        pugi::xml_document document;
        EXPECT_TRUE(document.load_string(element.c_str()));
        std::ostringstream text;
        // Collects tag by tag in the order of this list, not in document order. Two elements with
        // the same tags in a different arrangement give the same text, so the order of tags has to
        // be checked through ChildNames.
        for (const char* tag : {"given_names", "last_name", "action", "prescription", "dispensing_history",
                                "attachment", "notes"})
            for (pugi::xml_node child : document.first_child().children(tag)) child.print(text, "", pugi::format_raw);
        return text.str();
    }

    std::shared_ptr<TakeableProduct> Product(const std::string& id, const std::string& atc, const std::string& name) {
        // Made directly as a shared object, without a game object, because the patient's list of
        // provided products holds shared pointers. The default score of -4 differs from the rule
        // scores used in these tests, so a product that no rule accepts can be recognised in the
        // results.
        auto product = std::make_shared<TakeableProduct>();
        product->id = id;
        product->ATCcode = atc;
        product->objectName = name;
        product->defaultScore = std::make_shared<Velmora::Score>();
        product->defaultScore->setScore(-4, "Wrong product");
        return product;
    }

    std::vector<std::tuple<int, std::string, std::string>> Recorded() const {
        // Each entry is points, rationale and context, in the order in which the scenario's own
        // container yields the events.
        std::vector<std::tuple<int, std::string, std::string>> recorded;
        for (const auto& [key, event] : scenario->scoreEvents)
            recorded.emplace_back(event.score->score, event.score->rationale, event.context);
        return recorded;
    }

    Calyra::ProductDatabase* catalogue = nullptr;
};

TEST_F(PharmacyPatientTest, TheSampleCustomerIsReadAndWrittenBackWithItsTagsInPlace) {
    PharmacyPatientNPC* customer = Read(Sample(), "customer");
    ASSERT_TRUE(customer->ready) << "the catalogue was ready: read at once";
    EXPECT_EQ(customer->givenNames, "Jess");
    EXPECT_EQ(customer->lastName, "Arden");
    EXPECT_EQ(customer->notes, "Allergic to nothing she knows of. Asthma, uses a reliever inhaler.");
    ASSERT_EQ(customer->productProvisionRules.size(), 3u);
    // Rules read from the newer provided_product tag know their patient, while legacy rules do
    // not, as the next test shows.
    for (const auto& [key, rule] : customer->productProvisionRules) EXPECT_EQ(rule->npc.Get(), customer);
    EXPECT_EQ(customer->productProvisionRules[0].second->product->id, "au-0501");
    ASSERT_EQ(customer->prescriptions.size(), 1u);
    EXPECT_EQ(customer->prescriptions[0]->product->id, "au-0501");
    ASSERT_EQ(Calyra::PharmacyScenario::allPrescriptions.size(), 1u);
    // The scenario-wide list holds the same prescription as the patient, not a second reading of
    // it.
    EXPECT_EQ(Calyra::PharmacyScenario::allPrescriptions[0], customer->prescriptions[0]);
    ASSERT_EQ(customer->dispensingHistory.size(), 2u);
    EXPECT_EQ(customer->dispensingHistory[1].drugName, "Cefalexin 500mg capsules [20]");
    // She comes with a pulse oximeter on and nothing else.
    for (const auto& slot : customer->attachments) {
        ASSERT_TRUE(slot);
        EXPECT_EQ(slot->isAttached, slot->type == Calyra::Attachment::Types::PulseOximeter)
            << Calyra::Attachment::TypeName(slot->type);
    }

    const std::string written = Written(*customer);
    std::vector<std::string> names = ChildNames(written);
    // The comparison starts at the first pharmacy tag, so whatever the general character data
    // writes before it is left out.
    const auto from = std::find(names.begin(), names.end(), "given_names");
    ASSERT_NE(from, names.end());
    // Sixteen names: four single tags, two history entries, eight attachments, then notes and the
    // dialog. Only one device is attached, so the eight attachment tags show that slots which are
    // off are saved too. The dialog at the end shows that the pharmacy tags are placed before it.
    EXPECT_THAT(std::vector<std::string>(from, from + 16),
                ElementsAre("given_names", "last_name", "action", "prescription", "dispensing_history",
                            "dispensing_history", "attachment", "attachment", "attachment", "attachment",
                            "attachment", "attachment", "attachment", "attachment", "notes", "dialog"));
    // Read back, the patient writes the same tags again.
    Calyra::PharmacyScenario::allPrescriptions.clear();
    EXPECT_EQ(PatientTags(Written(*Read(written, "customer"))), PatientTags(written));
}

TEST_F(PharmacyPatientTest, EveryNewRuleStaysWhileARepeatedLegacyIdIsRefusedAndAllAreWrittenAsNewRules) {
    // Scores 1 to 5 number the rules in file order, so a list of scores shows which rules survived
    // and where they ended up. The first atc_product stands outside the action element and must
    // not be read as a rule at all.
    PharmacyPatientNPC* patient = Read(R"(<NPC id="ann" name="Ann Lee" class="pharmacy-patient" avatar="WomanCasual">
        <atc_product id="ignored" type="1"/>
        <action><products>
          <atc_product id="N02" type="1"><score modifier="1">Any analgesic.</score></atc_product>
          <specific_product id="N02" type="0"><score modifier="2">Repeated id.</score></specific_product>
          <provided_product id="au-0001" type="0"><score modifier="3">First.</score></provided_product>
          <specific_product id="au-0002" type="0"><score modifier="4">Legacy.</score></specific_product>
          <provided_product id="au-0001" type="0"><score modifier="5">Second.</score></provided_product>
        </products></action>
        <attachment type="9" isAttached="True"/>
        <attachment type="1" isAttached="True"/>
      </NPC>)",
                                       "ann");
    ASSERT_TRUE(patient->ready);
    // The refused rule is the atc_product, although it comes first in the file: specific_product
    // rules are read before atc_product ones, so the id N02 is already taken when its turn comes.
    // That is why score 1 is absent below and score 2 is present.
    EXPECT_TRUE(logs.Contains("PharmacyPatientNPC::NetworkLoadNPCData::Failed loading atc_product provision "
                              "event: N02, a rule with this id was read already"));
    std::vector<int> scores;
    for (const auto& [key, rule] : patient->productProvisionRules) scores.push_back(rule->provisionScore->score);
    // The new rules 3 and 5 share the id au-0001 and both stay, because only legacy rules are
    // refused for a repeated id. The legacy rules 2 and 4 follow.
    EXPECT_THAT(scores, ElementsAre(3, 5, 2, 4)) << "new rules first, then the legacy ones, each kind in file order";
    EXPECT_FALSE(patient->productProvisionRules[2].second->npc) << "legacy rules have no owner";
    // Attachment type 1 sits in slot 0, so the slot index is not the type number.
    EXPECT_TRUE(patient->attachments[0]->isAttached);
    EXPECT_TRUE(logs.Contains(
        "PharmacyPatientNPC::LoadPharmacyPatientData:: Skipped an attachment of unknown type 9 for ann"));

    pugi::xml_document written;
    ASSERT_TRUE(written.load_string(Written(*patient).c_str()));
    std::vector<int> writtenScores;
    // A rule written under any other tag becomes -1, so the comparison fails if a legacy rule is
    // saved under its old name. Rules 2 and 4 were read as specific_product and must come out as
    // provided_product.
    for (pugi::xml_node rule : written.first_child().child("action").child("products").children())
        writtenScores.push_back(std::string(rule.name()) == "provided_product" ? rule.child("score").attribute("modifier").as_int() : -1);
    EXPECT_THAT(writtenScores, ElementsAre(3, 5, 2, 4));
    EXPECT_STREQ(written.first_child().find_child_by_attribute("attachment", "type", "1").attribute("isAttached").value(),
                 "True");

    // The first of two rules for the same product decides its assessment.
    patient->productsProvided.push_back(Product("au-0001", "N02BE01", "Paracetamol [20]"));
    patient->EvaluateProvidedProducts();
    EXPECT_THAT(Recorded(), ElementsAre(std::make_tuple(3, "First.", "Gave Paracetamol [20]->Ann Lee")));
}

TEST_F(PharmacyPatientTest, WhatNoRuleAcceptsScoresItsDefaultAndAProductGivenTwiceCountsOnce) {
    PharmacyPatientNPC* customer = Read(Sample(), "customer");
    auto amoxicillin = Product("au-0501", "J01CA04", "Amoxicillin 500mg capsules [20]");
    amoxicillin->instructionsLabel = std::make_shared<Calyra::InstructionsLabel>();
    amoxicillin->instructionsLabel->LoadFromCodedText("1//tds//5//False//1//d");
    auto ibuprofen = Product("au-0004", "M01AE01", "Ibuprofen 200mg tablets [24]");
    // The same amoxicillin appears twice with another product in between, so a repeat must be
    // recognised even when it does not follow directly.
    customer->productsProvided = {amoxicillin, ibuprofen, amoxicillin};

    customer->EvaluateProvidedProducts();
    // Three list entries give four events: label, dose and supply for the amoxicillin, and one
    // default for the ibuprofen. The amoxicillin was given no dose, so its dose entry is the
    // failing one at -5 while label and supply still score. The default entry's context names no
    // receiver, unlike those that come from a rule.
    EXPECT_THAT(Recorded(),
                ElementsAre(std::make_tuple(5, "Directions match the prescription.",
                                            "Labelled: Amoxicillin 500mg capsules [20]->Jess Arden"),
                            std::make_tuple(-5, "Incorrect dose administered.",
                                            "Administered dose: Amoxicillin 500mg capsules [20]->Jess Arden"),
                            std::make_tuple(10, "Amoxicillin supplied as prescribed.",
                                            "Gave Amoxicillin 500mg capsules [20]->Jess Arden"),
                            std::make_tuple(-4, "Wrong product", "Gave Ibuprofen 200mg tablets [24]")));
}

TEST_F(PharmacyPatientTest, TheDoseResponseComesFromTheFirstAcceptingRulesMatchingBand) {
    PharmacyPatientNPC* customer = Read(Sample(), "customer");
    auto amoxicillin = Product("au-0501", "J01CA04", "Amoxicillin 500mg capsules [20]");
    // Dose and route must both fit. A dose of 1 by route 0 meets the band, a dose of 2 is outside
    // it, and a dose of 1 by route 3 fails on the route alone.
    const struct {
        float dose;
        int route;
        bool responds;
    } cases[] = {{1.f, 0, true}, {2.f, 0, false}, {1.f, 3, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.dose);
        amoxicillin->administeringDose = c.dose;
        amoxicillin->administeringRoute = c.route;
        // This only looks up the matching response, so the same product can be asked about again
        // with other values.
        const Velmora::Response* response = customer->GetDoseAdministrationProductProvisionResponse(*amoxicillin);
        EXPECT_EQ(response != nullptr, c.responds);
        if (response) {
            EXPECT_EQ(response->id, "first_dose");
        }
    }
    // A product of another antibacterial meets the second rule, which has no bands.
    EXPECT_EQ(customer->GetDoseAdministrationProductProvisionResponse(*Product("au-0502", "J01CR02", "Other")),
              nullptr);
}

TEST_F(PharmacyPatientTest, ThePatientWaitsForTheCatalogueAndGivesUpAfterFifteenSeconds) {
    // Cleared before reading, so the load cannot finish inside Read and has to continue over the
    // following frames.
    catalogue->ready = false;
    PharmacyPatientNPC* customer = Read(Sample(), "customer");
    // Thirty frames stay far below the waiting limit, so a patient that is ready here would have
    // ignored the catalogue's state.
    Step(30);
    EXPECT_FALSE(customer->ready);
    catalogue->ready = true;
    Step(10);
    EXPECT_TRUE(customer->ready);
    EXPECT_EQ(customer->givenNames, "Jess");

    // The first patient has finished loading, so the document can be replaced and the flag cleared
    // again for a second wait that is never answered.
    catalogue->ready = false;
    PharmacyPatientNPC* late = Read(Sample(), "customer");
    // Counted at 60 frames a second: 840 frames are 14 seconds, still inside the limit, and the
    // 120 after them reach 16 seconds, past the 15 at which the patient gives up.
    Step(14 * 60);
    EXPECT_FALSE(late->ready);
    Step(2 * 60);
    EXPECT_TRUE(late->ready);
    EXPECT_TRUE(logs.Contains(
        "Displaying Error Message Product database has not loaded after 15 seconds. Giving up."));
    // Giving up still loads the patient. It ends the wait and reports it, but the prescription is
    // read all the same.
    EXPECT_EQ(late->prescriptions.size(), 1u) << "read with whatever the catalogue holds by then";
}

TEST_F(PharmacyPatientTest, ACharacterMadeAPatientKeepsItsCharacterAndStartsWithoutPharmacyData) {
    PharmacyPatientNPC* customer = Read(Sample(), "customer");
    // Switched on before the change so that the last check can tell kept devices from freshly
    // reset ones.
    customer->attachments[3]->isAttached = true;
    // The source is an ordinary character with no pharmacy fields, so the clone has nothing to
    // take them from and must empty its own. Otherwise the carer would keep the sample customer's
    // rules, prescriptions and history.
    auto* plain = Engine::GameObject::Create("Carer")->AddComponent<Velmora::InteractiveNPC>();
    plain->id = plain->npcID = "carer";
    plain->objectName = "Pat Vance";
    plain->classType = "pharmacy-patient";
    plain->spawnPoint = "Waiting Area";

    customer->CloneFrom(*plain);
    EXPECT_EQ(customer->npcID, "carer");
    EXPECT_EQ(customer->objectName, "Pat Vance");
    EXPECT_EQ(customer->spawnPoint, "Waiting Area");
    EXPECT_TRUE(customer->productProvisionRules.empty());
    EXPECT_TRUE(customer->prescriptions.empty());
    EXPECT_TRUE(customer->dispensingHistory.empty());
    // The joined text is empty only if all three parts are.
    EXPECT_EQ(customer->givenNames + customer->lastName + customer->notes, "");
    EXPECT_TRUE(customer->attachments[3]->isAttached) << "the devices stay";
}

TEST_F(PharmacyPatientTest, InTutorialModeOnlyTheFirstPatientOfTheRunShowsTheTapHint) {
    // The position is set before the patient component is added, because the hint is placed from
    // the body's position at that moment. The tests look for it without running a frame.
    const auto patient = [](const char* name, const Engine::Vector3& at) {
        Engine::GameObject* body = Engine::GameObject::Create(name);
        body->transform().SetPosition(at);
        return body->AddComponent<PharmacyPatientNPC>();
    };
    const auto hintOf = [](const PharmacyPatientNPC& p) {
        // The hint is a child of the patient, found by its name. A null result means that none was
        // made.
        return p.transform().Find("Tutorial Instructions Tap Patient");
    };
    Velmora::UserSettings::tutorialMode = 0;
    EXPECT_EQ(hintOf(*patient("Before", Engine::Vector3(0))), nullptr);
    // A patient made with the mode off must not use up the count, or the first one made in
    // tutorial mode would go without its hint.
    EXPECT_EQ(PharmacyPatientNPC::tutorialTapPatientCount, 0);

    Velmora::UserSettings::tutorialMode = 1;
    const PharmacyPatientNPC* first = patient("Jess", Engine::Vector3(2, 0, 1));
    const Engine::Transform* hint = hintOf(*first);
    ASSERT_NE(hint, nullptr);
    // The hint floats 1.9 above the patient's origin: a body at (2, 0, 1) puts it at (2, 1.9, 1).
    EXPECT_EQ(hint->position(), Engine::Vector3(2, 1.9f, 1));
    // The count is static and already 1, so this patient gets no hint. It stays at 1, which shows
    // that it counts hints shown and not patients created.
    EXPECT_EQ(hintOf(*patient("Pat", Engine::Vector3(0))), nullptr);
    EXPECT_EQ(PharmacyPatientNPC::tutorialTapPatientCount, 1);
}

} // namespace
} // namespace Testing
