#include "pharmacy/PhysicalTakeableProduct.h"

#include "engine/core/TypeRegistry.h"
#include "engine/ui/Text.h"

namespace Calyra {

ENGINE_REGISTER_TYPE(Calyra::PhysicalTakeableProduct, Calyra::TakeableProduct, "Calyra.PhysicalTakeableProduct") {
    type.Field("productNameText", &PhysicalTakeableProduct::productNameText)
        .Field("productName2Text", &PhysicalTakeableProduct::productName2Text)
        .Field("genericNameText", &PhysicalTakeableProduct::genericNameText)
        .Field("instructionsLabelText", &PhysicalTakeableProduct::instructionsLabelText)
        .Field("patientNameLabel", &PhysicalTakeableProduct::patientNameLabel);
}

namespace {
void Print(const Engine::Ref<Engine::Text>& face, const std::string& text) {
    if (Engine::Text* t = face.Get()) t->text = text;
}
} // namespace

void PhysicalTakeableProduct::Awake() {
    TakeableProduct::Awake();
    if (productNameText) ApplyBoxUI();
}

void PhysicalTakeableProduct::CopyFrom(const TakeableProduct& product) {
    TakeableProduct::CopyFrom(product);
    if (productNameText) ApplyBoxUI();
}

void PhysicalTakeableProduct::ApplyBoxUI() {
    Print(instructionsLabelText, instructions.value_or(""));
    Print(productNameText, objectName);
    Print(productName2Text, objectName);
    Print(genericNameText, examineText);
    Print(patientNameLabel, patientName.value_or(""));
}

} // namespace Calyra
