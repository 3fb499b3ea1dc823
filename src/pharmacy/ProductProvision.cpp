/*
 * Reads provision rules from XML, writes them back and judges a given product against them. A rule
 * first settles whether it applies, by its condition and then by id or ATC prefix; only then does
 * Evaluate score the label, the dose and the rule itself. Expected labels and dose bands are
 * searched in insertion order and the first match decides, while a rule that lists none of a kind
 * gives no score for that kind. Score events go through Record, which needs a running scenario in
 * Globals.
 */
#include "pharmacy/ProductProvision.h"

#include "core/Globals.h"
#include "core/SafeLocalize.h"
#include "core/XmlHelper.h"
#include "engine/core/Log.h"
#include "engine/text/InvariantNumber.h"
#include "pharmacy/DoseAdministration.h"
#include "pharmacy/InstructionsLabel.h"
#include "pharmacy/PharmacyGlobals.h"
#include "pharmacy/ProductDatabase.h"
#include "pharmacy/TakeableProduct.h"
#include "scenario/Expression.h"
#include "scenario/Scenario.h"
#include "scenario/Score.h"
#include "world/Conversationalist.h"

#include <algorithm>

namespace Calyra {

using Velmora::Helpers::XmlHelper;
using Velmora::SafeLocalize;
using Velmora::Score;

// Both start as real objects because ToXml dereferences them without a check, also for a rule that
// was built in code and never loaded.
ProductProvision::ProductProvision()
    : dependency(std::make_unique<Velmora::Expression>()), provisionScore(std::make_shared<Score>()) {}

// Defined here because the header only forward-declares Expression, and unique_ptr needs the
// complete type to delete it.
ProductProvision::~ProductProvision() = default;

void ProductProvision::LoadFromXml(pugi::xml_node node) {
    if (!node) return;
    id = XmlHelper::CheckAndSetString(node, "@id", false);
    codeType = XmlHelper::CheckAndSetInt(node, "@type", false);
    ProductDatabase* catalogue = PharmacyGlobals::productDatabase.Get();
    // Found without the lookup's log line: a rule may name a product of another region's catalogue.
    if (codeType == ById && catalogue)
        if (const auto found = catalogue->AllProducts.find(id); found != catalogue->AllProducts.end())
            product = found->second;
    strength = XmlHelper::CheckAndSetFloat(node, "@strength", false);
    instructions.clear();
    // A new Score instead of a refill of the old one: the pointer is shared, so a holder of the
    // previous score keeps its values.
    provisionScore = std::make_shared<Score>();
    provisionScore->LoadFromXml(node.child("score"));
    dependency = std::make_unique<Velmora::Expression>();
    dependency->CreateExpression(XmlHelper::CheckAndSetString(node, "dependencies", true));
    for (pugi::xml_node expected : node.children("instructions")) {
        auto label = std::make_shared<InstructionsLabel>();
        label->LoadFromCodedText(XmlHelper::CheckAndSetString(expected, "text", false));
        // The label gets the product found above, so the catalogue lookup has to come before this
        // loop.
        label->product = product;
        auto score = std::make_shared<Score>();
        score->LoadFromXml(expected.child("score"));
        instructions.emplace_back(std::move(label), std::move(score));
    }
    doseAdministration.clear();
    for (pugi::xml_node bandNode : node.children("doseAdministration")) {
        auto band = std::make_shared<DoseAdministration>();
        band->LoadFromXml(bandNode);
        AddDoseAdministration(std::move(band));
    }
}

// The description text is the key, so two bands count as the same when their ToString() agrees,
// whatever scores they carry. The first one stays. `band` must not be null.
bool ProductProvision::AddDoseAdministration(std::shared_ptr<DoseAdministration> band) {
    const std::string key = band->ToString();
    const bool repeated = std::any_of(doseAdministration.begin(), doseAdministration.end(),
                                      [&](const auto& entry) { return entry.first == key; });
    if (repeated) {
        Engine::Log::Error("ProductProvision::LoadFromXml:: Skipped a repeated dose band " + key + " of " + id);
        return false;
    }
    // `key` was taken before this move, which leaves `band` empty.
    doseAdministration.emplace_back(key, std::move(band));
    return true;
}

// Each part is created at the top level of `xmlOut` and then moved under the element. pugixml
// moves nodes only within one document, so all parts must be made through the same `xmlOut`.
pugi::xml_node ProductProvision::ToXml(XmlHelper& xmlOut) const {
    pugi::xml_node element = xmlOut.CreateSimpleNode("provided_product", "");
    xmlOut.AddAttribute(element, "id", id);
    xmlOut.AddAttribute(element, "type", Engine::InvariantNumber::Format(codeType));
    xmlOut.AddAttribute(element, "strength", Engine::InvariantNumber::Format(strength));
    element.append_move(provisionScore->ToXml(xmlOut));
    element.append_move(dependency->ToXml(xmlOut));
    for (const auto& [label, score] : instructions) {
        pugi::xml_node expected = xmlOut.CreateSimpleNode("instructions", "");
        expected.append_move(xmlOut.CreateSimpleNode("text", label->ToCodedText()));
        expected.append_move(score->ToXml(xmlOut));
        element.append_move(expected);
    }
    for (const auto& [key, band] : doseAdministration)
        element.append_move(band->ToXml(xmlOut));
    return element;
}

// By id the match is exact; by prefix an id of "N02" accepts a product with the code "N02BE01". An
// unknown codeType accepts nothing.
bool ProductProvision::Applies(const TakeableProduct& p) const {
    if (dependency && !dependency->isSatisfied()) return false;
    if (codeType == ById) return id == p.id;
    if (codeType == ByAtcPrefix) return p.ATCcode.starts_with(id);
    return false;
}

// The result says only that the rule accepts the product. A wrong label or dose lowers the score
// but still returns true, and without `addScoreEntries` nothing is recorded.
bool ProductProvision::Evaluate(const TakeableProduct& p, bool addScoreEntries) const {
    if (!Applies(p)) return false;
    if (addScoreEntries) {
        ScoreLabel(p);
        ScoreDoseAdministration(p);
        Record(provisionScore, SafeLocalize::Localize("ScoreCard/Gave") + " " + p.objectName + PatientSuffix(p));
    }
    return true;
}

void ProductProvision::ScoreLabel(const TakeableProduct& p) const {
    if (!p.instructionsLabel) return;
    if (const auto score = CheckInstructions(*p.instructionsLabel))
        Record(score, "Labelled: " + p.objectName + PatientSuffix(p));
}

void ProductProvision::ScoreDoseAdministration(const TakeableProduct& p) const {
    if (const auto score = CheckDoseAdministration(p))
        Record(score, SafeLocalize::Localize("Dose Administration/Administered Dose") + ": " + p.objectName +
                          PatientSuffix(p));
}

// Three outcomes: the score of the first equal label, null when the rule expects no label at all,
// and otherwise a new score of 0 that says the label is wrong.
std::shared_ptr<Score> ProductProvision::CheckInstructions(const InstructionsLabel& label) const {
    for (const auto& [expected, score] : instructions)
        if (expected->Equals(label)) return score;
    if (instructions.empty()) return nullptr;
    auto wrong = std::make_shared<Score>();
    wrong->setScore(0, "Incorrect usage instructions on label.");
    return wrong;
}

// Works as CheckInstructions does, but a miss costs 5 points. A product that was only handed over
// is checked too, with dose 0 and route 0, so a rule whose bands do not match those values gives
// -5.
std::shared_ptr<Score> ProductProvision::CheckDoseAdministration(const TakeableProduct& p) const {
    for (const auto& [key, band] : doseAdministration)
        if (band->Matches(p.administeringDose, p.administeringRoute)) return band->score;
    if (doseAdministration.empty()) return nullptr;
    auto wrong = std::make_shared<Score>();
    wrong->setScore(-5, SafeLocalize::Localize("Dose Administration/Incorrect dose administered"));
    return wrong;
}

// With neither patient known the suffix is empty and the context ends with the product name.
std::string ProductProvision::PatientSuffix(const TakeableProduct& p) const {
    const Velmora::Conversationalist* patient = npc ? npc.Get() : p.npc.Get();
    return patient ? "->" + patient->objectName : "";
}

void ProductProvision::Record(const std::shared_ptr<Score>& score, const std::string& context) {
    if (Velmora::Scenario* scenario = Velmora::Globals::scenario.Get())
        scenario->AddScoreEvent(score, context);
    else
        Engine::Log::Error("ProductProvision::Record:: No scenario is running; the score event is lost: " + context);
}

} // namespace Calyra
