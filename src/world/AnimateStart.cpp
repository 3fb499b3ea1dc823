/*
 * Prepares two looping clips on the object's clip player at start, with the second on a higher
 * layer and limited to a chosen bone, and plays the object's sound at random when asked.
 */
#include "world/AnimateStart.h"

#include "engine/animation/Animation.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/TypeRegistry.h"

#include <string>

ENGINE_REGISTER_TYPE(AnimateStart, Engine::Behaviour, "AnimateStart") {
    type.Field("mixingTransform", &AnimateStart::mixingTransform)
        .Field("isEnabled", &AnimateStart::isEnabled)
        .Method("playZombieNoise", &AnimateStart::playZombieNoise)
        .Method("startAnimations", &AnimateStart::startAnimations);
}

void AnimateStart::Start() {
    auto* clips = GetComponent<Engine::Animation>();
    if (!clips) {
        Engine::Log::Warning("AnimateStart::Start::No clip player on " + gameObject().name);
        return;
    }
    // A missing clip is only logged, so the other one is still set to loop.
    for (const char* name : {walkClip, mixClip}) {
        if (Engine::AnimationState* state = clips->State(name))
            state->wrapMode = Engine::WrapMode::Loop;
        else
            Engine::Log::Warning("AnimateStart::Start::" + gameObject().name + " has no clip " + name);
    }
    mixAnimation = clips->State(mixClip);
    // Without the second clip there is nothing to layer, and the walk keeps its looping set above.
    if (!mixAnimation) return;
    mixAnimation->weight = 1.f;
    mixAnimation->layer = mixLayer;
    mixAnimation->blendMode = Engine::AnimationBlendMode::Blend;
    if (Engine::Transform* bone = mixingTransform.Get()) mixAnimation->AddMixingTransform(*bone);
    // isEnabled is read once, here. Code that wants to switch the layer later has to go through
    // mixAnimation.
    mixAnimation->enabled = isEnabled;
}

void AnimateStart::playZombieNoise() {
    // The draw must fall below noiseChance: 0.2 plays the sound, 0.5 stays silent.
    if (Engine::Random::value() >= noiseChance) return;
    if (auto* sound = GetComponent<Engine::AudioSource>()) sound->Play();
}
