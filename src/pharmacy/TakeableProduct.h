#pragma once

#include "engine/core/Ref.h"
#include "pharmacy/DrugComponent.h"
#include "world/TakeableObject.h"

#include <pugixml.hpp>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Velmora {
class Conversationalist;
class Score;
} // namespace Velmora

namespace Calyra {

class InstructionsLabel;

// A product of the regional catalogue, and a carryable object of the world: it stands on its shelf
// as a component on the catalogue's products container, and the learner takes, tastes, gives or
// administers it. Dispensing adds its directions label and the dose given.
class TakeableProduct : public Velmora::TakeableObject {
public:
    std::string id;
    std::string productName;
    std::vector<DrugComponent> components;
    std::string ATCcode;
    // A dosage form of the forms table.
    std::string form = "Tablet";
    std::string packSize;
    std::int32_t shelf = 0;
    // Why the catalogue editor suggests it.
    std::optional<std::string> reason;
    // What giving this product when no rule accepts it is worth; also the basis of tasting it.
    std::shared_ptr<Velmora::Score> defaultScore;
    // Printed on a dispensed box's label.
    std::optional<std::string> patientName;
    std::optional<std::string> instructions;
    // The label written on the dispensing computer; none until one is written.
    std::shared_ptr<InstructionsLabel> instructionsLabel;
    // Made in the catalogue editor and not yet accepted by the service.
    bool isNew = false;
    bool canAdminister = false;
    // "administer" was chosen: the next use on a target administers rather than gives.
    bool isAdministering = false;
    // Set by the dose administration screen; 0 and route 0 for a product only handed over.
    float administeringDose = 0.f;
    std::int32_t administeringRoute = 0;
    // The patient who received it.
    Engine::Ref<Velmora::Conversationalist> npc;
    // Hidden from the object lists of the editor forms.
    bool shownInDropdowns = false;

    void Awake() override;
    VerbTable getMenuOptions(bool fetchAll) override;
    std::string GetVerb(Velmora::InteractiveObject* target) override;
    std::string GetPreposition(Velmora::InteractiveObject* target) override;
    std::string UseOn(Velmora::InteractiveObject* target) override;
    // Same name and pack size; other objects compare as interactive objects do.
    using Velmora::InteractiveObject::Equals;
    virtual bool Equals(const TakeableProduct& product2) const;
    // The catalogue and dispensing fields; the components, score and label are shared with `product`.
    virtual void CopyFrom(const TakeableProduct& product);
    // Taking leaves the product where it stands (on its shelf) and puts it in the player's inventory.
    virtual std::string takeProduct(Velmora::InteractiveObject* target);
    // A copy outside the scene of the product as it is now, dose, route and patient included: what a
    // patient keeps of a product handed over or administered for the assessment at the end, when the
    // shelf product or box may be gone.
    std::shared_ptr<TakeableProduct> Snapshot() const;
    // Hands the product to the patient it was administered to, once a dose is entered.
    virtual void AdministerTo(Velmora::Conversationalist& patient);

    // Tasting: scored, swallowed, shown through the consumption effects.
    std::string eat(Velmora::InteractiveObject* target);
    std::string administer(Velmora::InteractiveObject* target);

    // Fills the catalogue fields from a <product> element; a missing node changes nothing.
    void LoadFromXml(pugi::xml_node node);
};

} // namespace Calyra
