/*
 * Keeps a product box in the scene in step with the product it stands for. Waking, copying and
 * binding all lead to the same printing step, which rewrites the faces from the inherited product
 * fields. Collisions are handled apart from that and only play a sound.
 */
#include "pharmacy/PhysicalTakeableProduct.h"

#include "core/Globals.h"
#include "core/SoundVolumes.h"
#include "engine/audio/AudioClipLibrary.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "engine/physics/Collision.h"
#include "engine/ui/Text.h"
#include "world/SfxManager.h"

#include <glm/geometric.hpp>

namespace Calyra {

ENGINE_REGISTER_TYPE(Calyra::PhysicalTakeableProduct, Calyra::TakeableProduct, "Calyra.PhysicalTakeableProduct") {
    type.Field("productNameText", &PhysicalTakeableProduct::productNameText)
        .Field("productName2Text", &PhysicalTakeableProduct::productName2Text)
        .Field("genericNameText", &PhysicalTakeableProduct::genericNameText)
        .Field("instructionsLabelText", &PhysicalTakeableProduct::instructionsLabelText)
        .Field("patientNameLabel", &PhysicalTakeableProduct::patientNameLabel)
        .Field("bounceClip", &PhysicalTakeableProduct::bounceClip)
        .Method("OnCollisionEnter", &PhysicalTakeableProduct::OnCollisionEnter);
}

namespace {
// The collision speed at which the bounce sounds at the effects volume.
constexpr float FullVolumeSpeed = 6.f;

// A face the box does not have is skipped, so a model may carry only some of the labels.
void Print(const Engine::Ref<Engine::Text>& face, const std::string& text) {
    if (Engine::Text* t = face.Get()) t->text = text;
}
} // namespace

void PhysicalTakeableProduct::Awake() {
    TakeableProduct::Awake();
    if (productNameText) ApplyBoxUI();
    // A clip that is already set wins, so the second waking in BindTo keeps the one found here.
    if (Velmora::SfxManager* sounds = Velmora::Globals::sfxManager.Get(); sounds && !bounceClip)
        bounceClip = sounds->GetClip("Box_Bounce");
}

void PhysicalTakeableProduct::OnCollisionEnter(Engine::Collision* collision) {
    auto* source = gameObject().GetComponent<Engine::AudioSource>();
    if (!source || !bounceClip || !collision) return;
    source->spatialBlend = 1.f;
    // Volume grows in proportion to speed: a hit at 3 m/s plays at half the effects volume.
    source->PlayOneShot(bounceClip,
                        Velmora::SoundVolumes::sfx * glm::length(collision->relativeVelocity) / FullVolumeSpeed);
}

void PhysicalTakeableProduct::CopyFrom(const TakeableProduct& product) {
    TakeableProduct::CopyFrom(product);
    if (productNameText) ApplyBoxUI();
}

void PhysicalTakeableProduct::BindTo(const TakeableProduct& product, bool usable) {
    CopyFrom(product);
    // These flags are set after the copy, so that nothing CopyFrom brings along can replace them.
    canExamine = false;
    canUse = usable;
    canUseWith = true;
    Unload();
    Awake();
}

// Absent directions or patient print as empty text, which clears what an earlier product left on
// the box.
void PhysicalTakeableProduct::ApplyBoxUI() {
    Print(instructionsLabelText, instructions.value_or(""));
    Print(productNameText, objectName);
    Print(productName2Text, objectName);
    Print(genericNameText, examineText);
    Print(patientNameLabel, patientName.value_or(""));
}

} // namespace Calyra
