/*
 * Adjusts a skeleton that the clips have already posed: each limb is bent towards its goal, then
 * its end is turned, and last the head turns to the look target. Each step blends from the bone's
 * present pose by its weight, so the pose must be fresh before Apply runs, or the corrections
 * would add up.
 */
#include "engine/animation/AnimatorIK.h"

#include "engine/animation/AnimatorSkeleton.h"
#include "engine/animation/TwoBoneIK.h"
#include "engine/model/ModelAsset.h"

#include <algorithm>
#include <cmath>

namespace Engine {

namespace {

// The humanoid bone names of each goal's limb, from its root to its end.
struct Limb {
    const char* upper;
    const char* middle;
    const char* end;
    Vector3 pole; // in the body's space: knees bend forward, elbows back
};
// Apply pairs limbs[g] with goals[g], and goals are indexed by AvatarIKGoal, so the rows must keep
// that enum's order.
constexpr Limb limbs[] = {
    {"mixamorig:LeftUpLeg", "mixamorig:LeftLeg", "mixamorig:LeftFoot", {0.f, 0.f, 1.f}},
    {"mixamorig:RightUpLeg", "mixamorig:RightLeg", "mixamorig:RightFoot", {0.f, 0.f, 1.f}},
    {"mixamorig:LeftArm", "mixamorig:LeftForeArm", "mixamorig:LeftHand", {0.f, 0.f, -1.f}},
    {"mixamorig:RightArm", "mixamorig:RightForeArm", "mixamorig:RightHand", {0.f, 0.f, -1.f}},
};
constexpr const char* headBone = "mixamorig:Head";
// A head turns this far at most, however far behind the target is.
constexpr float maxLookRadians = 1.3f;

} // namespace

void AnimatorIK::Apply(const AnimatorSkeleton& skeleton, const Transform& body) const {
    for (std::size_t g = 0; g < goals.size(); ++g) {
        const Goal& goal = goals[g];
        const Limb& limb = limbs[g];
        Transform* upper = skeleton.Bone(limb.upper);
        Transform* middle = skeleton.Bone(limb.middle);
        Transform* end = skeleton.Bone(limb.end);
        // A skeleton lacking one of the three bones skips the limb, its rotation goal included.
        if (!upper || !middle || !end) continue;
        const float positionWeight = std::clamp(goal.positionWeight, 0.f, 1.f);
        if (positionWeight > 0.f) {
            // With the end at 0, the goal at 2 and a weight of 0.25, the solver aims for 0.5.
            const Vector3 target = glm::mix(end->position(), goal.position, positionWeight);
            TwoBoneIK::Solve(*upper, *middle, *end, target, body.TransformDirection(limb.pole));
        }
        const float rotationWeight = std::clamp(goal.rotationWeight, 0.f, 1.f);
        // Done after the solve, which turns the bones above and would carry the end along.
        if (rotationWeight > 0.f) end->SetRotation(glm::slerp(end->rotation(), goal.rotation, rotationWeight));
    }
    ApplyLook(skeleton, body);
}

void AnimatorIK::ApplyLook(const AnimatorSkeleton& skeleton, const Transform& body) const {
    const float weight = std::clamp(lookAtWeight, 0.f, 1.f);
    Transform* head = skeleton.Bone(headBone);
    if (weight <= 0.f || !head) return;
    // The face's direction: the body's forward carried through how the head has turned from rest.
    const ModelAsset& model = *skeleton.model();
    const Quaternion restHead = glm::quat_cast(model.RestMatrix(model.FindNode(headBone)));
    // At rest the head's rotation is the body's times restHead, so this gives identity and
    // `facing` is the body's forward.
    const Quaternion turned = glm::inverse(body.rotation()) * head->rotation() * glm::inverse(restHead);
    const Vector3 facing = body.rotation() * (turned * Vector3(0.f, 0.f, 1.f));
    const Vector3 wanted = lookAtPosition - head->position();
    // A target at the head itself gives no direction to turn to.
    if (glm::length(wanted) < 1e-4f) return;
    Quaternion turn = TwoBoneIK::FromTo(facing, wanted);
    const float angle = glm::angle(turn);
    // A turn of 2.6 is scaled by 1.3 / 2.6 = 0.5 down to the limit. The weight applies afterwards,
    // so at 0.5 the head turns at most 0.65.
    if (angle > maxLookRadians) turn = glm::slerp(IdentityRotation(), turn, maxLookRadians / angle);
    head->SetRotation(glm::slerp(IdentityRotation(), turn, weight) * head->rotation());
}

} // namespace Engine
