#pragma once

#include "engine/animation/AnimationState.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

// Sets a passer-by walking on its object's clip player: a limping walk loops, and a walk past with
// the body turned to the shop window loops over it on a higher layer, moving only the bones below
// `mixingTransform`. The clips' events growl now and then.
class AnimateStart : public Engine::Behaviour {
public:
    static constexpr const char* walkClip = "FREE__injured_walk";
    static constexpr const char* mixClip = "Walking Past Store";
    static constexpr int mixLayer = 10;
    static constexpr float noiseChance = 0.33f;

    Engine::Ref<Engine::Transform> mixingTransform;
    bool isEnabled = false;
    // The state of `mixClip`, owned by the object's clip player; nullptr before start or without it.
    Engine::AnimationState* mixAnimation = nullptr;

    void Start() override;
    // Plays the object's sound with a one-in-three chance.
    void playZombieNoise();
    void startAnimations() {}
};
