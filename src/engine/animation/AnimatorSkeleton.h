#pragma once

#include "engine/animation/AnimationClip.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

#include <map>
#include <memory>
#include <string_view>
#include <vector>

namespace Engine {

class ModelAsset;

// Poses a body's bones from what an animator's layers play. The bones are those of the model's
// skin found below the animator's object by name. A layer's clips set the bones they move, over the
// rest pose for the first layer and over the layers before for the others, by the layer's weight and
// only within its bones if it names them; a transition blends its two clips. The first skin joint is
// the root: the clip's net travel of it along the ground is taken out of the pose and handed back as
// root motion, so the body moves only as its object does.
class AnimatorSkeleton {
public:
    struct Play {
        const AnimationClip* clip = nullptr;
        float normalizedTime = 0.f; // whole plays in the integer part
        bool loop = false;
        float step = 0.f; // normalised time this update moved it on by
    };
    struct Layer {
        Play current;
        Play next; // no clip outside a transition
        float weight = 0.f; // of `next`
        float layerWeight = 1.f;
        std::vector<bool> only; // per skin joint, those it may move; empty for all
    };
    struct BonePose {
        Vector3 position{0.f};
        Quaternion rotation = IdentityRotation();
        Vector3 scale{1.f};
    };

    void Bind(const Transform& root, std::shared_ptr<const ModelAsset> model);
    bool bound() const { return asset != nullptr && !bones.empty(); }
    const ModelAsset* model() const { return asset.get(); }
    // A bound bone by name; nullptr when it is not part of the skin or is gone.
    Transform* Bone(std::string_view name) const;

    // Poses the bones and returns the root's travel since the previous pose, in the space of the
    // root's parent, along the ground (no height).
    Vector3 Pose(const std::vector<Layer>& layers);

    // Per skin joint: the rest pose, and whether the joint is `top` or below it.
    const std::vector<BonePose>& restPose() const { return rest; }
    std::vector<bool> Subtree(const Transform& top) const;
    // Sets the joints `play` moves in `pose` (one per skin joint) and marks them in `moved`.
    void Sample(const Play& play, std::vector<BonePose>& pose, std::vector<bool>& moved);
    // Sets the bones to `pose`, one per skin joint.
    void Apply(const std::vector<BonePose>& pose);
    static BonePose Between(const BonePose& from, const BonePose& to, float t);

private:
    const std::vector<int>& JointsOf(const AnimationClip& clip);
    Vector3 Travel(const Play& play) const;
    Vector3 RootChannelAt(const AnimationClip& clip, float time) const;
    Vector3 TravelSince(const Play& play) const;

    std::shared_ptr<const ModelAsset> asset;
    std::vector<Ref<Transform>> bones; // per skin joint
    std::vector<BonePose> rest;
    std::map<const AnimationClip*, std::vector<int>> jointsByClip; // joint per channel, -1 for none
    std::vector<Play> previous; // the first layer's plays at the last pose
};

} // namespace Engine
