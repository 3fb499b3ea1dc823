#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "pharmacy/DrugComponent.h"

#include <pugixml.hpp>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace Velmora {
class Conversationalist;
class Score;
} // namespace Velmora

namespace Calyra {

class InstructionsLabel;

// A product of the regional catalogue, a component on the catalogue's products container: what the
// catalogue file says of it, and what dispensing adds (its directions label, the dose given).
class TakeableProduct : public Engine::Behaviour {
public:
    std::string id;
    std::int32_t shelf = 0;
    std::string ATCcode;
    std::string packSize;
    std::string productName;
    // The product's identity text: its name, " [", its pack size and "]".
    std::string objectName;
    std::string displayName;
    // A dosage form of the forms table ("Tablet").
    std::string form;
    // What giving this product when no rule accepts it is worth.
    std::shared_ptr<Velmora::Score> defaultScore;
    bool canAdminister = false;
    bool canTake = false;
    bool canUse = false;
    bool canUseWith = false;
    std::vector<DrugComponent> components;
    // The ingredients in words: "paracetamol 500mg & codeine 30mg".
    std::string examineText;

    // The label written on the dispensing computer; none until one is written.
    std::shared_ptr<InstructionsLabel> instructionsLabel;
    // Set by the dose administration screen; 0 and route 0 for a product only handed over.
    float administeringDose = 0.f;
    std::int32_t administeringRoute = 0;
    // The patient it was administered to.
    Engine::Ref<Velmora::Conversationalist> npc;

    // Fills the catalogue fields from a <product> element; a missing node changes nothing.
    void LoadFromXml(pugi::xml_node node);
};

} // namespace Calyra
