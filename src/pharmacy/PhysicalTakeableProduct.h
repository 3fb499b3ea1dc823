#pragma once

#include "engine/core/Ref.h"
#include "pharmacy/TakeableProduct.h"

namespace Engine {
class Text;
}

namespace Calyra {

// A product box with a model in the scene, its faces printed with the product's name, ingredients,
// directions and patient.
class PhysicalTakeableProduct : public TakeableProduct {
public:
    Engine::Ref<Engine::Text> productNameText;
    Engine::Ref<Engine::Text> productName2Text;
    Engine::Ref<Engine::Text> genericNameText;
    Engine::Ref<Engine::Text> instructionsLabelText;
    Engine::Ref<Engine::Text> patientNameLabel;

    void Awake() override;
    void CopyFrom(const TakeableProduct& product) override;
    // Writes the product onto the box's faces.
    void ApplyBoxUI();
};

} // namespace Calyra
