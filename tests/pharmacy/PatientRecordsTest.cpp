/*
 * Reads the prescriptions, dispensing history and provision rules of the sample scenario's
 * customer from XML and checks the values, the errors counted and what is written back. The
 * fixture registers a catalogue with one product before any record is read, because a record finds
 * its product there by id. SavedAndReadAgain sends records through a real file, so that the result
 * can be compared with the sample as text. The remaining tests read small XML snippets with
 * missing, unknown or unusual values.
 */
#include "core/XmlHelper.h"
#include "engine/core/GameObject.h"
#include "engine/core/WallClock.h"
#include "pharmacy/DispensingHistoryItem.h"
#include "pharmacy/DoseAdministration.h"
#include "pharmacy/PharmacyGlobals.h"
#include "pharmacy/Prescription.h"
#include "pharmacy/ProductDatabase.h"
#include "pharmacy/ProductProvision.h"
#include "pharmacy/TakeableProduct.h"
#include "scenario/Expression.h"
#include "scenario/RunningScenario.h"

#include <gtest/gtest.h>
#include <pugixml.hpp>

#include <sstream>

namespace Testing {
namespace {

using Calyra::DispensingHistoryItem;
using Calyra::Prescription;
using Velmora::Helpers::XmlHelper;

// The customer of the shipped sample pharmacy scenario, read with a catalogue that holds the
// prescribed amoxicillin.
class PatientRecordsTest : public RunningScenario {
protected:
    PatientRecordsTest() {
        auto* managers = &scenario->gameObject();
        Velmora::Globals::managersObject = managers;
        database = managers->AddComponent<Calyra::ProductDatabase>();
        // Reading a record looks products up through this global, so it has to be set before any
        // LoadFromXml.
        Calyra::PharmacyGlobals::productDatabase = database;
        auto* amoxicillin = managers->AddComponent<Calyra::TakeableProduct>();
        amoxicillin->id = "au-0501";
        // The key is the id used by the sample's prescription; a product under another key would
        // leave its product reference empty.
        database->AllProducts.emplace(amoxicillin->id, amoxicillin);
        EXPECT_TRUE(sample.load_file(SourcePath("data/scenarios/Sample Pharmacy_en_au/scenario.xml").c_str()));
        customer = sample.select_node("/scenario/NPCs/NPC[@id='customer']").node();
    }

    static std::string Text(pugi::xml_node node) {
        std::ostringstream text;
        // Raw format writes no indentation or line breaks, so two nodes compare by content and not
        // by layout.
        node.print(text, "", pugi::format_raw);
        return text.str();
    }

    // The patient's records written into a new NPC element of a saved scenario file, read back.
    pugi::xml_node SavedAndReadAgain(const std::vector<Prescription>& prescriptions,
                                     const std::vector<DispensingHistoryItem>& history) {
        XmlHelper out;
        pugi::xml_node npc = out.append_child("scenario").append_child("NPCs").append_child("NPC");
        npc.append_attribute("id") = "customer";
        // ToXml builds its node inside out, and append_move then puts it under the NPC. pugixml
        // moves nodes only within one document, so both steps must use the same one.
        for (const Prescription& p : prescriptions) npc.append_move(p.ToXml(out));
        for (const DispensingHistoryItem& item : history) npc.append_move(item.ToXml(out));
        const auto file = dataDir / "scenario.xml";
        EXPECT_TRUE(out.save_file(file.c_str()));
        EXPECT_TRUE(saved.load_file(file.c_str()));
        // The returned node points into the member saved, which keeps it valid after the return.
        // Another call would reload that document and make earlier nodes invalid.
        return saved.select_node("/scenario/NPCs/NPC[@id='customer']").node();
    }

    pugi::xml_document sample;
    pugi::xml_document saved;
    // A handle into sample, usable as long as that document is neither reloaded nor destroyed.
    pugi::xml_node customer;
    Calyra::ProductDatabase* database = nullptr;
};

TEST_F(PatientRecordsTest, PrescriptionsAndHistoryGoThroughTheScenarioFileUnchanged) {
    std::vector<Prescription> prescriptions;
    // emplace_back returns the new element, which is then filled in place.
    for (pugi::xml_node node : customer.children("prescription")) prescriptions.emplace_back().LoadFromXml(node);
    std::vector<DispensingHistoryItem> history;
    for (pugi::xml_node node : customer.children("dispensing_history")) history.emplace_back().LoadFromXml(node);
    ASSERT_EQ(prescriptions.size(), 1u);
    ASSERT_EQ(history.size(), 2u);
    // A round trip could still match after a field was misread, so the read must also finish
    // without a counted error.
    EXPECT_EQ(XmlHelper::errorCount, 0) << XmlHelper::errorMessage;
    // Compares pointers: the prescription refers to the catalogue's own product, not to a copy.
    EXPECT_EQ(prescriptions[0].product.Get(), database->AllProducts.at("au-0501").Get());
    EXPECT_EQ(prescriptions[0].quantity, 20);

    const pugi::xml_node written = SavedAndReadAgain(prescriptions, history);

    // The sample's nodes are joined in document order, while the saved ones come with
    // prescriptions first and history second. The texts match only if the sample lists them in
    // that order too.
    std::string original, again;
    for (pugi::xml_node node : customer.children()) {
        const std::string name = node.name();
        if (name == "prescription" || name == "dispensing_history") original += Text(node);
    }
    for (pugi::xml_node node : written.children()) again += Text(node);
    EXPECT_EQ(again, original);
}

TEST_F(PatientRecordsTest, TheSampleRulesReadWithTheirLabelsAndBands) {
    std::vector<std::unique_ptr<Calyra::ProductProvision>> rules;
    for (const pugi::xpath_node& node : customer.select_nodes("action/products/provided_product"))
        rules.emplace_back(std::make_unique<Calyra::ProductProvision>())->LoadFromXml(node.node());
    ASSERT_EQ(rules.size(), 3u);
    EXPECT_EQ(rules[0]->product.Get(), database->AllProducts.at("au-0501").Get());
    EXPECT_EQ(rules[0]->instructions.size(), 2u);
    EXPECT_EQ(rules[0]->doseAdministration.size(), 1u);
    EXPECT_EQ(rules[0]->doseAdministration[0].second->responses.size(), 1u);
    // This rule names its products by the start of an ATC code instead of a single product.
    EXPECT_EQ(rules[1]->codeType, Calyra::ProductProvision::ByAtcPrefix);
    // Evaluated right after reading, before the test has changed anything in the scenario.
    EXPECT_FALSE(rules[2]->dependency->isSatisfied());
    EXPECT_EQ(XmlHelper::errorCount, 0) << XmlHelper::errorMessage;
}

TEST_F(PatientRecordsTest, APrescriptionWithOnlyItsIdAndClassReadsBlank) {
    pugi::xml_document document;
    document.load_string("<prescription id='4' class='au'/>");
    // The error count is static and may not stand at 0, so the test looks at the increase.
    const auto before = XmlHelper::errorCount;
    Prescription prescription;
    prescription.LoadFromXml(document.first_child());

    // Missing elements are counted but do not stop the read: the id is still taken, and the other
    // fields end up as empty text, 0, false or no product.
    EXPECT_EQ(XmlHelper::errorCount - before, 5);
    EXPECT_EQ(prescription.id, 4);
    EXPECT_EQ(prescription.prescriber, "");
    EXPECT_EQ(prescription.address1, "");
    EXPECT_EQ(prescription.prescription_type, 0);
    EXPECT_EQ(prescription.quantity, 0);
    EXPECT_FALSE(prescription.substitution_permitted);
    EXPECT_FALSE(prescription.product);
}

TEST_F(PatientRecordsTest, AProductOutsideTheCatalogueIsNeitherReadNorWritten) {
    pugi::xml_document document;
    // The catalogue holds just au-0501, so this id finds nothing.
    document.load_string("<prescription id='2' class='au'><product_id>nz-77</product_id></prescription>");
    Prescription prescription;
    prescription.LoadFromXml(document.first_child());
    EXPECT_FALSE(prescription.product);
    XmlHelper out;
    // The unknown id is not kept anywhere in the output: the element is left out, and pugixml
    // returns an empty node, which tests as false.
    EXPECT_FALSE(prescription.ToXml(out).child("product_id"));
}

TEST_F(PatientRecordsTest, SubstitutionIsPermittedOnlyByTheWordTrue) {
    // Case does not matter, but other ways of saying yes, such as "1" or "yes", count as false.
    for (const auto& [text, permitted] : std::initializer_list<std::pair<const char*, bool>>{
             {"True", true}, {"TRUE", true}, {"true", true}, {"yes", false}, {"1", false}, {"", false}}) {
        pugi::xml_document document;
        document.load_string(("<prescription id='1' class='au'><substitution_permitted>" + std::string(text) +
                              "</substitution_permitted></prescription>")
                                 .c_str());
        Prescription prescription;
        prescription.LoadFromXml(document.first_child());
        EXPECT_EQ(prescription.substitution_permitted, permitted) << text;
    }
}

TEST_F(PatientRecordsTest, AHistoryItemShowsTheDayItWasDispensedInEveryRegion) {
    using namespace std::chrono;
    // Noon UTC: the same calendar day in every time zone the tests run in.
    Engine::WallClock::Set(sys_days{year{2025} / March / 10} + hours{12});
    // The region is set to "us" to show that it does not change the format: the day still comes
    // before the month.
    scenario->scenarioManifestItem.region = "us";
    pugi::xml_document document;
    document.load_string("<dispensing_history><days_since_dispensed>3</days_since_dispensed></dispensing_history>");
    DispensingHistoryItem item;
    item.LoadFromXml(document.first_child());
    // Three days before 10 March is 7 March, written day, month and two-digit year.
    EXPECT_EQ(item.date, "07/03/25");
    // Counts back across the year's end: 10 days to 28 February, 28 to 31 January, 31 to 31
    // December and one more to the 30th, 70 in all.
    EXPECT_EQ(DispensingHistoryItem::DaysAgo(70), "30/12/24");
    // Releases the fixed time, so that later tests do not run on this date. The EXPECT checks
    // above do not end the test, so a failure there still gets here.
    Engine::WallClock::Set(std::nullopt);
}

} // namespace
} // namespace Testing
