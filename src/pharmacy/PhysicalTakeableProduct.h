#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/core/Ref.h"
#include "pharmacy/TakeableProduct.h"

namespace Engine {
class Collision;
class Text;
} // namespace Engine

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
    // The box hitting something; the effects' "Box_Bounce" when the scene sets none.
    Engine::ClipHandle bounceClip;

    void Awake() override;
    void CopyFrom(const TakeableProduct& product) override;
    // Becomes a box of `product`: its copy, examined only through the product, used with other
    // things (and on its own when `usable`), woken again under the product's name in the index.
    void BindTo(const TakeableProduct& product, bool usable);
    // Writes the product onto the box's faces.
    void ApplyBoxUI();
    // Sounds the bounce where the box is, louder the faster it hit: at the effects volume at 6 m/s.
    void OnCollisionEnter(Engine::Collision* collision);
};

} // namespace Calyra
