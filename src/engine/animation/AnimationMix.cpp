/*
 * Samples each clip that has weight into a full pose of its own, then builds the result bone by
 * bone. Ordinary clips are sorted by layer and blended first; additive ones go on top afterwards,
 * in input order and whatever their layer. The samples point at the caller's inputs, which must
 * last for the call.
 */
#include "engine/animation/AnimationMix.h"

#include <algorithm>

namespace Engine {

namespace {

using BonePose = AnimatorSkeleton::BonePose;

struct Sampled {
    const AnimationMixInput* input;
    std::vector<BonePose> pose;
    std::vector<bool> moved;
};

Sampled SampleOf(AnimatorSkeleton& body, const AnimationMixInput& input) {
    Sampled sampled{&input, body.restPose(), std::vector<bool>(body.restPose().size(), false)};
    body.Sample(input.play, sampled.pose, sampled.moved);
    if (!input.only.empty())
        for (std::size_t b = 0; b < sampled.moved.size() && b < input.only.size(); ++b)
            sampled.moved[b] = sampled.moved[b] && input.only[b];
    return sampled;
}

// One bone from the clips in layer order, highest first.
void Blend(const std::vector<Sampled>& byLayer, std::size_t bone, BonePose& out) {
    float left = 1.f;
    float taken = 0.f;
    for (std::size_t first = 0; first < byLayer.size() && left > 0.f;) {
        const int layer = byLayer[first].input->layer;
        std::size_t end = first;
        float sum = 0.f;
        for (; end < byLayer.size() && byLayer[end].input->layer == layer; ++end)
            if (byLayer[end].moved[bone]) sum += byLayer[end].input->weight;
        // Weights in a layer shrink only when they sum to more than 1: two clips at weight 1 get
        // 0.5 each and leave nothing, while a single one at 0.25 leaves 0.75 for the layers below.
        const float share = left / std::max(sum, 1.f);
        for (std::size_t i = first; i < end; ++i) {
            if (!byLayer[i].moved[bone]) continue;
            const float weight = byLayer[i].input->weight * share;
            const bool firstTaken = taken <= 0.f;
            taken += weight;
            const BonePose& sampled = byLayer[i].pose[bone];
            // A running weighted average: 0.25 followed by 0.75 moves three quarters of the way to
            // the second pose. The first clip replaces the rest pose outright, whatever its
            // weight.
            out = firstTaken ? sampled : AnimatorSkeleton::Between(out, sampled, weight / taken);
        }
        left -= left * std::min(sum, 1.f);
        first = end;
    }
}

void Add(AnimatorSkeleton& body, const Sampled& added, std::vector<BonePose>& pose) {
    std::vector<BonePose> start = body.restPose();
    std::vector<bool> startMoved(start.size(), false);
    body.Sample({added.input->play.clip, 0.f, false, 0.f}, start, startMoved);
    const float weight = added.input->weight;
    for (std::size_t b = 0; b < pose.size(); ++b) {
        if (!added.moved[b]) continue;
        const BonePose& now = added.pose[b];
        pose[b].position += (now.position - start[b].position) * weight;
        // The turn since the start is multiplied on the right, so it acts within the bone's
        // already blended orientation.
        pose[b].rotation *= glm::slerp(IdentityRotation(), glm::inverse(start[b].rotation) * now.rotation, weight);
        // Scale is added as a ratio: growth from 2 to 3 is 1.5, so weight 0.5 multiplies by 1.25.
        pose[b].scale *= glm::mix(Vector3(1.f), now.scale / start[b].scale, weight);
    }
}

} // namespace

std::vector<BonePose> MixAnimations(AnimatorSkeleton& body, const std::vector<AnimationMixInput>& inputs) {
    std::vector<BonePose> pose = body.restPose();
    std::vector<Sampled> blended;
    std::vector<Sampled> added;
    for (const AnimationMixInput& input : inputs)
        if (input.play.clip && input.weight > 0.f) (input.additive ? added : blended).push_back(SampleOf(body, input));
    // Blend reads each layer as one consecutive run, highest first. The stable sort keeps input
    // order within a layer.
    std::stable_sort(blended.begin(), blended.end(),
                     [](const Sampled& a, const Sampled& b) { return a.input->layer > b.input->layer; });
    for (std::size_t b = 0; b < pose.size(); ++b)
        Blend(blended, b, pose[b]);
    for (const Sampled& sampled : added)
        Add(body, sampled, pose);
    return pose;
}

} // namespace Engine
