/*
 * Turns clip samples into bone transforms and splits the root's movement along the ground off into
 * a returned vector. Bind fixes the joint order that the bones, the rest pose and every pose
 * share. Pose starts from the rest pose, samples and blends layer by layer, and writes the bones
 * once at the end through Apply. The first layer's plays are remembered between calls, so the
 * travel is the difference from the last pose.
 */
#include "engine/animation/AnimatorSkeleton.h"

#include "engine/core/GameObject.h"
#include "engine/model/ModelAsset.h"
#include "engine/model/TransformSearch.h"

#include <cmath>

namespace Engine {

void AnimatorSkeleton::Bind(const Transform& root, std::shared_ptr<const ModelAsset> model) {
    asset = std::move(model);
    bones.clear();
    rest.clear();
    // Cached joint indices count in the old skin's order, so they go with it; without previous
    // plays, the next clips count as newly begun.
    jointsByClip.clear();
    previous.clear();
    if (!asset) return;
    for (const int joint : asset->joints) {
        const auto& node = asset->nodes[static_cast<std::size_t>(joint)];
        // Every joint gets an entry, found or not, so one index means the same joint in bones,
        // rest and asset->joints.
        bones.emplace_back(TransformSearch::FindDescendant(root, node.name));
        rest.push_back({node.position, node.rotation, node.scale});
    }
}

Transform* AnimatorSkeleton::Bone(std::string_view name) const {
    if (!asset) return nullptr;
    for (std::size_t i = 0; i < bones.size(); ++i)
        if (asset->nodes[static_cast<std::size_t>(asset->joints[i])].name == name) return bones[i].Get();
    return nullptr;
}

// Searches by name on a clip's first use, then answers from the cache. The key is the clip's
// address, so its channels must keep their order and number. The returned reference survives later
// insertions, as a map does not move its elements.
const std::vector<int>& AnimatorSkeleton::JointsOf(const AnimationClip& clip) {
    auto found = jointsByClip.find(&clip);
    if (found != jointsByClip.end()) return found->second;
    std::vector<int> joints;
    for (const auto& channel : clip.channels) {
        int joint = -1;
        for (std::size_t i = 0; i < asset->joints.size() && joint < 0; ++i)
            if (asset->nodes[static_cast<std::size_t>(asset->joints[i])].name == channel.bone) joint = static_cast<int>(i);
        joints.push_back(joint);
    }
    return jointsByClip.emplace(&clip, std::move(joints)).first->second;
}

Vector3 AnimatorSkeleton::RootChannelAt(const AnimationClip& clip, float time) const {
    const std::string& rootName = asset->nodes[static_cast<std::size_t>(asset->joints.front())].name;
    for (const auto& channel : clip.channels)
        if (channel.bone == rootName && channel.path == AnimationClip::Path::Translation)
            return AnimationClip::SampleVector(channel, time);
    // Without a root translation channel each time gives the same position, so the clip's travel
    // comes out as zero.
    return rest.front().position;
}

// How far the clip has carried the root along the ground since it began: its net travel per play,
// spread evenly over the play, for every play so far.
Vector3 AnimatorSkeleton::Travel(const Play& play) const {
    const AnimationClip& clip = *play.clip;
    Vector3 perPlay = RootChannelAt(clip, clip.length) - RootChannelAt(clip, 0.f);
    perPlay.y = 0.f;
    // With 2 m per play, a looping clip at 2.5 has travelled 5 m, while one that does not loop
    // stops at 2 m.
    const float plays = play.loop ? std::max(play.normalizedTime, 0.f) : std::clamp(play.normalizedTime, 0.f, 1.f);
    return perPlay * plays;
}

Vector3 AnimatorSkeleton::TravelSince(const Play& play) const {
    // Both old plays are searched, so a clip that passes from next to current as a transition ends
    // still finds its last time. Whole plays count, so going from 0.9 to 1.1 over a loop's end
    // yields 0.2 of a play, not a jump back.
    for (const Play& before : previous)
        if (before.clip == play.clip && before.loop == play.loop) return Travel(play) - Travel(before);
    // Newly begun: from where this update started it.
    return Travel(play) - Travel({play.clip, std::max(play.normalizedTime - play.step, 0.f), play.loop});
}

void AnimatorSkeleton::Sample(const Play& play, std::vector<BonePose>& pose, std::vector<bool>& moved) {
    const AnimationClip& clip = *play.clip;
    float plays = play.normalizedTime;
    // At 2.25 a looping clip is sampled at 0.25; one that does not loop holds its last frame.
    plays = play.loop ? plays - std::floor(plays) : std::clamp(plays, 0.f, 1.f);
    const float time = plays * clip.length;
    const auto& joints = JointsOf(clip);
    for (std::size_t c = 0; c < clip.channels.size(); ++c) {
        const int joint = joints[c];
        if (joint < 0) continue;
        const auto& channel = clip.channels[c];
        auto& bone = pose[static_cast<std::size_t>(joint)];
        switch (channel.path) {
        case AnimationClip::Path::Translation:
            bone.position = AnimationClip::SampleVector(channel, time);
            break;
        case AnimationClip::Path::Rotation:
            bone.rotation = AnimationClip::SampleRotation(channel, time);
            break;
        case AnimationClip::Path::Scale:
            bone.scale = AnimationClip::SampleVector(channel, time);
            break;
        }
        moved[static_cast<std::size_t>(joint)] = true;
    }
    if (moved.front()) {
        // The net travel is root motion; what is left is the sway about the object.
        Vector3 travel = Travel({play.clip, plays, false});
        // Only the current play's share is taken out: a root at 1.3 m halfway through a 2 m play
        // keeps 0.3 m. Height stays, as Travel has none.
        pose.front().position -= travel;
    }
}

Vector3 AnimatorSkeleton::Pose(const std::vector<Layer>& layers) {
    if (!bound()) return Vector3(0.f);
    std::vector<BonePose> pose = rest;
    Vector3 travel(0.f);
    for (std::size_t l = 0; l < layers.size(); ++l) {
        const Layer& layer = layers[l];
        if ((!layer.current.clip && !layer.next.clip) || layer.layerWeight <= 0.f) continue;
        // Both sides start from the layers so far, so joints a clip leaves alone keep that pose.
        std::vector<BonePose> from = pose;
        std::vector<BonePose> to = pose;
        std::vector<bool> movedFrom(bones.size(), false);
        std::vector<bool> movedTo(bones.size(), false);
        if (layer.current.clip) Sample(layer.current, from, movedFrom);
        const float weight = layer.weight; // 0 outside a transition
        if (layer.next.clip) Sample(layer.next, to, movedTo);
        for (std::size_t b = 0; b < bones.size(); ++b) {
            if ((!movedFrom[b] && !movedTo[b]) || (!layer.only.empty() && !layer.only[b])) continue;
            // A transition to a state without a clip fades to the layers before.
            const BonePose played = Between(from[b], movedTo[b] || !layer.next.clip ? to[b] : from[b], weight);
            pose[b] = layer.layerWeight >= 1.f ? played : Between(pose[b], played, layer.layerWeight);
        }
        // Only the first layer yields travel, shared by transition weight: at 0.25, three quarters
        // come from the current clip. The old plays must be read before they are replaced.
        if (l == 0) {
            if (layer.current.clip) travel += TravelSince(layer.current) * (1.f - weight);
            if (layer.next.clip) travel += TravelSince(layer.next) * weight;
            previous = {layer.current, layer.next};
        }
    }
    Apply(pose);
    return travel;
}

AnimatorSkeleton::BonePose AnimatorSkeleton::Between(const BonePose& from, const BonePose& to, float t) {
    return {glm::mix(from.position, to.position, t), glm::slerp(from.rotation, to.rotation, t),
            glm::mix(from.scale, to.scale, t)};
}

void AnimatorSkeleton::Apply(const std::vector<BonePose>& pose) {
    for (std::size_t b = 0; b < bones.size() && b < pose.size(); ++b) {
        Transform* bone = bones[b].Get();
        // A bone that was not found or is gone is skipped; the others are still posed.
        if (!bone) continue;
        bone->localPosition = pose[b].position;
        bone->localRotation = pose[b].rotation;
        bone->localScale = pose[b].scale;
    }
}

std::vector<bool> AnimatorSkeleton::Subtree(const Transform& top) const {
    std::vector<bool> inside(bones.size(), false);
    // A bone that is gone counts as outside.
    for (std::size_t b = 0; b < bones.size(); ++b)
        if (const Transform* bone = bones[b].Get()) inside[b] = bone->IsChildOf(top);
    return inside;
}

} // namespace Engine
