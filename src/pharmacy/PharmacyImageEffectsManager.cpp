/*
 * Shows the effect of a tasted product as timed camera filters. ProcessProduct picks the kinds,
 * lengths and strengths from the product's ATC code and score, and Play starts one coroutine per
 * kind. That coroutine, Run, adds the filter and sets the fades, while Update copies the current
 * strength to the filter each frame. The two share a slot per kind, so different kinds can overlap
 * but one kind never runs twice at once.
 */
#include "pharmacy/PharmacyImageEffectsManager.h"

#include "engine/core/Camera.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/TypeRegistry.h"
#include "pharmacy/TakeableProduct.h"
#include "scenario/Score.h"

#include <cstdlib>
#include <initializer_list>
#include <string_view>

namespace Calyra {

ENGINE_REGISTER_TYPE(Calyra::PharmacyImageEffectsManager, Velmora::ImageEffectsManager,
                     "Calyra.PharmacyImageEffectsManager") {
    type.Field("easeTime", &PharmacyImageEffectsManager::easeTime)
        .Field("bloodEffectIntensity", &PharmacyImageEffectsManager::bloodEffectIntensity)
        .Field("blurEffectIntensity", &PharmacyImageEffectsManager::blurEffectIntensity)
        .Field("eyes1Intensity", &PharmacyImageEffectsManager::eyes1Intensity)
        .Field("bloomIntensity", &PharmacyImageEffectsManager::bloomIntensity);
}

namespace {
// ATC codes are hierarchical, so a prefix covers a whole group: "C10AA" matches "C10AA05".
bool StartsWithAny(const std::string& code, std::initializer_list<std::string_view> prefixes) {
    for (std::string_view prefix : prefixes)
        if (code.starts_with(prefix)) return true;
    return false;
}

float Now() {
    return static_cast<float>(Engine::Time::time());
}
} // namespace

void PharmacyImageEffectsManager::Start() {
    if (!MainCamera()) Engine::Log::Error("PharmacyImageEffectsManager::Start::Could not find main camera!");
}

Engine::Camera* PharmacyImageEffectsManager::MainCamera() {
    if (!mainCamera) mainCamera = Engine::Camera::main();
    return mainCamera.Get();
}

void PharmacyImageEffectsManager::ProcessProduct(const TakeableProduct& product) {
    // The score sets the length by its size, whatever its sign: a score of -2 gives seconds(5) =
    // 10. Without a score the length is 0, and the effect still fades in and straight out.
    const int s = product.defaultScore ? product.defaultScore->score : 0;
    const auto seconds = [s](int times) { return static_cast<float>(std::abs(times * s)); };
    const std::string& code = product.ATCcode;
    if (StartsWithAny(code, {"M05BA", "B01AA03"})) {
        AddTemporaryBlood(seconds(5), bloodEffectIntensity);
    } else if (StartsWithAny(code, {"N06B"})) {
        AddTemporaryEyes1(seconds(5), eyes1Intensity);
    } else if (StartsWithAny(code, {"C03"})) {
        // Blur and glow are separate kinds and run together; with a score of 3 the blur is held
        // for 6 seconds and the glow for 9.
        AddTemporaryBlur(seconds(2), blurEffectIntensity / 2.f);
        AddTemporaryBloom(seconds(3), bloomIntensity / 2.f);
    } else if (StartsWithAny(code, {"R06A", "N06A", "C10AA", "G03A"})) {
        AddTemporaryBlur(seconds(2), blurEffectIntensity / 2.f);
    } else {
        // Any other code, an empty one included, gets a faint blur: 5 / 5 = 1 with the default
        // intensity.
        AddTemporaryBlur(seconds(1), blurEffectIntensity / 5.f);
    }
}

void PharmacyImageEffectsManager::AddTemporaryBlood(float duration, float intensity) {
    Play(Kind::Blood, duration, intensity);
}

void PharmacyImageEffectsManager::AddTemporaryBlur(float duration, float intensity) {
    Play(Kind::Blur, duration, intensity);
}

void PharmacyImageEffectsManager::AddTemporaryEyes1(float duration, float intensity) {
    Play(Kind::Eyes, duration, intensity);
}

void PharmacyImageEffectsManager::AddTemporaryBloom(float duration, float intensity) {
    Play(Kind::Bloom, duration, intensity);
}

void PharmacyImageEffectsManager::Play(Kind kind, float duration, float intensity) {
    Slot& slot = SlotOf(kind);
    // The effect of this kind already running gives way; its filter is kept for the new one.
    StopCoroutine(slot.routine);
    // The routine is kept so that the next Play of this kind can stop it. Two at once would both
    // set the strength, and the first to finish would destroy the filter under the other.
    slot.routine = StartCoroutine(Run(kind, duration, intensity));
}

Engine::Routine PharmacyImageEffectsManager::Run(Kind kind, float duration, float intensity) {
    Slot& slot = SlotOf(kind);
    // The filter is missing on a first run, after a finished one, or when it was destroyed along
    // with its camera. The strength is then reset too, so that the new filter starts from rest and
    // not from an old fade.
    if (!slot.filter) {
        Engine::Camera* camera = MainCamera();
        if (!camera) {
            Engine::Log::Error("PharmacyImageEffectsManager::Start::Could not find main camera!");
            co_return;
        }
        slot.filter = camera->gameObject().AddComponent<ConsumptionFilter>();
        slot.filter->kind = kind;
        slot.filter->value = RestValue(kind);
        slot.strength.reset();
    }
    // Starting from the present strength avoids a jump: a blur interrupted at 2 goes on from 2,
    // not from 0. Blood rests at 1, so by default it fades from 1 to 0.8.
    const float from = slot.strength ? slot.strength->CurrentValue() : RestValue(kind);
    slot.strength.emplace(Now(), easeTime, from, intensity);
    // The wait covers the fade in as well as the hold. With a duration of 10 and an easeTime of
    // 1.5 it lasts 11.5 seconds, and the fade out brings the whole to 13.
    co_await Engine::WaitForSeconds(duration + easeTime);
    slot.strength.emplace(Now(), easeTime, intensity, RestValue(kind));
    co_await Engine::WaitForSeconds(easeTime);
    // The filter may already be gone by now, hence the test. Clearing the slot makes the next run
    // add a new filter.
    if (ConsumptionFilter* filter = slot.filter.Get()) Engine::Object::Destroy(filter);
    slot.filter.Reset();
    slot.strength.reset();
}

void PharmacyImageEffectsManager::Update() {
    for (Slot& slot : slots)
        if (ConsumptionFilter* filter = slot.filter.Get(); filter && slot.strength)
            filter->value = slot.strength->CurrentValue();
}

ConsumptionFilter* PharmacyImageEffectsManager::Filter(Kind kind) const {
    // The kind's numeric value is the index into the slots, so a new kind needs the array to grow
    // with it.
    return slots[static_cast<std::size_t>(kind)].filter.Get();
}

} // namespace Calyra
