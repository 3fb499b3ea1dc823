#pragma once

#include "engine/core/Ref.h"

#include <pugixml.hpp>

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace Velmora {
class Conversationalist;
class Expression;
class Score;
namespace Helpers {
class XmlHelper;
}
} // namespace Velmora

namespace Calyra {

class DoseAdministration;
class InstructionsLabel;
class TakeableProduct;

// A provision rule: which product a patient may be given (by catalogue id, or any product of an ATC
// group), once its condition holds, and what it is worth with the expected labels and dose bands.
class ProductProvision {
public:
    static constexpr std::int32_t ById = 0;
    static constexpr std::int32_t ByAtcPrefix = 1;

    std::int32_t codeType = ById;
    std::string id;
    // Kept with the rule; the assessment does not use it.
    float strength = 0.f;
    // An empty condition always holds.
    std::unique_ptr<Velmora::Expression> dependency;
    std::shared_ptr<Velmora::Score> provisionScore;
    // The expected labels in insertion order; a label is its own key.
    std::vector<std::pair<std::shared_ptr<InstructionsLabel>, std::shared_ptr<Velmora::Score>>> instructions;
    // The dose bands in insertion order, each under its description text.
    std::vector<std::pair<std::string, std::shared_ptr<DoseAdministration>>> doseAdministration;
    // For a rule by id, the catalogue's product of that id when the rule was read.
    Engine::Ref<TakeableProduct> product;
    // The patient whose rule this is.
    Engine::Ref<Velmora::Conversationalist> npc;

    ProductProvision();
    ~ProductProvision();

    void LoadFromXml(pugi::xml_node node);
    // A new <provided_product> element at the top level of `xmlOut`, for the caller to move.
    pugi::xml_node ToXml(Velmora::Helpers::XmlHelper& xmlOut) const;

    // Whether the rule accepts `p`; with `addScoreEntries` the label, dose and rule scores go to the
    // running scenario, in that order.
    bool Evaluate(const TakeableProduct& p, bool addScoreEntries) const;
    void ScoreLabel(const TakeableProduct& p) const;
    void ScoreDoseAdministration(const TakeableProduct& p) const;
    std::shared_ptr<Velmora::Score> CheckInstructions(const InstructionsLabel& label) const;
    std::shared_ptr<Velmora::Score> CheckDoseAdministration(const TakeableProduct& p) const;

    // Adds a band unless one with the same description is there; false (logged) then.
    bool AddDoseAdministration(std::shared_ptr<DoseAdministration> band);

private:
    bool Applies(const TakeableProduct& p) const;
    // "->" and the assessing patient: this rule's owner, else the patient the product was given to.
    // Part of every event's context, so that two patients' identical outcomes both count.
    std::string PatientSuffix(const TakeableProduct& p) const;
    static void Record(const std::shared_ptr<Velmora::Score>& score, const std::string& context);
};

} // namespace Calyra
