/*
 * Animates blinking in two halves: a coroutine decides when the eyelids move and in which
 * direction, and LateUpdate writes the current position to the blend shapes. The two share the
 * interpolater and the isUpdating flag. Awake and Start first check that the object has an
 * animator and a skinned mesh, and switch the component off if one is missing.
 */
#include "world/AutoBlinker.h"

#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/TypeRegistry.h"
#include "engine/model/SkinnedMeshRenderer.h"
#include "world/AttackableEntity.h"

namespace Velmora {

using Engine::Log;

ENGINE_REGISTER_TYPE(Velmora::AutoBlinker, Engine::Behaviour, "Velmora.AutoBlinker") {
    type.Field("animator", &AutoBlinker::animator)
        .Field("targetedBlendShapeParameters", &AutoBlinker::targetedBlendShapeParameters)
        .Field("minValue", &AutoBlinker::minValue)
        .Field("maxValue", &AutoBlinker::maxValue)
        .Field("minUpdateFrequency", &AutoBlinker::minUpdateFrequency)
        .Field("maxUpdateFrequency", &AutoBlinker::maxUpdateFrequency)
        .Field("simulatedMovementsRate", &AutoBlinker::simulatedMovementsRate);
}

namespace {
float Now() {
    return static_cast<float>(Engine::Time::time());
}
} // namespace

void AutoBlinker::Disable(const std::string& why) {
    Log::Info(why);
    SetEnabled(false);
}

void AutoBlinker::Awake() {
    if (!animator) animator = gameObject().GetComponent<Engine::Animator>();
    if (!animator) Disable("Couldn't find an Animator on " + gameObject().name + " turning off AutoBlinker");
}

void AutoBlinker::Start() {
    // Awake may have switched the component off; blinking must not start then.
    if (!enabled()) return;
    if (!attackableEntity) attackableEntity = gameObject().GetComponent<AttackableEntity>();
    // The argument includes inactive children in the search.
    skinnedMeshRenderer = gameObject().GetComponentInChildren<Engine::SkinnedMeshRenderer>(true);
    const Engine::SkinnedMeshRenderer* face = skinnedMeshRenderer.Get();
    if (!face) {
        Disable("No SkinnedMeshRenderer found on " + gameObject().name + "; turning off AutoBlinker");
        return;
    }
    if (!face->sharedMesh()) {
        Disable("No skinned mesh found on " + gameObject().name + "; turning off AutoBlinker");
        return;
    }
    StartBlinking();
}

void AutoBlinker::StartBlinking() {
    // Set before the coroutine starts, because its loop runs only while the flag is true.
    isUpdating = true;
    startTime = Now();
    StartCoroutine(IntermittentUpdate());
}

Engine::Routine AutoBlinker::IntermittentUpdate() {
    while (isUpdating) {
        // The movement under way still ends; the eyelids then stay as they are.
        if (const AttackableEntity* body = attackableEntity.Get(); body && body->dead) isUpdating = false;
        // The last target tells the direction: after a movement to maxValue comes an opening,
        // otherwise a closing. The first pass has no movement yet, so it closes the eyes.
        const bool closing = !interpolater || interpolater->endValue != maxValue;
        // Read before emplace replaces the old movement, so the new one starts where the lids are
        // and does not jump.
        const float from = interpolater ? interpolater->CurrentValue() : 0.f;
        interpolater.emplace(Now(), simulatedMovementsRate, from, closing ? maxValue : minValue);
        co_await Engine::WaitForSeconds(closing ? simulatedMovementsRate
                                                : Engine::Random::Range(minUpdateFrequency, maxUpdateFrequency));
    }
}

void AutoBlinker::LateUpdate() {
    Engine::SkinnedMeshRenderer* face = skinnedMeshRenderer.Get();
    if (!isUpdating || !interpolater || !face) return;
    for (const std::int32_t index : targetedBlendShapeParameters) {
        // Valid indices run from 0 to the shape count less one; the default pair 0 and 1 needs a
        // mesh with at least two. One bad index switches off the whole component.
        if (index < 0 || index >= face->blendShapeCount()) {
            Disable(gameObject().name + ":: trying to blink, but no eye blendshape found? Disabling.");
            return;
        }
        face->SetBlendShapeWeight(index, interpolater->CurrentValue());
    }
}

} // namespace Velmora
