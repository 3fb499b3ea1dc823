#pragma once

#include "engine/animation/AnimatorSkeleton.h"

#include <vector>

namespace Engine {

// One clip's part in a mixed pose.
struct AnimationMixInput {
    AnimatorSkeleton::Play play;
    float weight = 1.f;
    int layer = 0;
    bool additive = false;
    std::vector<bool> only; // per skin joint, those it may move; empty for all
};

// The pose of `body` mixed from clips, bone by bone: the highest layer takes its weight first (its
// clips' weights scaled down to 1 where they sum to more) and leaves the rest to the layers below.
// The result is spread over the weight taken, so a bone no clip moves stays at rest and one moved
// only by light clips still takes their pose. Additive clips then add their movement since their
// first key, scaled by their weight.
std::vector<AnimatorSkeleton::BonePose> MixAnimations(AnimatorSkeleton& body,
                                                      const std::vector<AnimationMixInput>& inputs);

} // namespace Engine
