#pragma once

#include "engine/animation/AnimatorController.h"
#include "engine/animation/AnimatorIK.h"
#include "engine/animation/AnimatorLayerPlayer.h"
#include "engine/animation/AnimatorParameters.h"
#include "engine/animation/AnimatorSkeleton.h"
#include "engine/animation/AnimatorStateInfo.h"
#include "engine/animation/AnimatorUpdateMode.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"

#include <limits>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

// Runs an animator controller on its object, once per frame in the World's animation step, by
// game time (or real time with UnscaledTime) times `speed`. State entries and exits are told through
// the two events; animation events are sent by name to the object's components, receiver optional.
// Switching the animator off returns it to its default states and parameter values.
//
// On a body (the model named by `avatar`, else that of the first skinned mesh below) each update
// also poses the bones from the states' clips, then tells `animatorIK` so that listeners can set the
// goals, and applies them. The clip's travel of the body's root is then its root motion (else the
// state's own rootVelocity).
class Animator : public Behaviour {
public:
    float speed = 1.f;
    AnimatorUpdateMode updateMode = AnimatorUpdateMode::Normal;
    bool logWarnings = true; // about unknown parameters, states and layers, and a missing controller
    // Whether the animation's own movement moves the object; read by whatever moves bodies.
    bool applyRootMotion = true;

    Event<const std::string&, int> stateEntered; // state name, layer
    Event<const std::string&, int> stateExited;
    // After each update while applyRootMotion is on and the first layer's state moves: the world
    // position change of that update and its seconds (never 0).
    Event<const Vector3&, float> rootMotion;
    Event<int> animatorIK; // the layer; goals set here apply to this frame's pose

    void Awake() override;
    void OnDisable() override;

    // The controller by its name in "animators/" of the content folder; loads it at once.
    std::string controllerName() const { return controllerFile; }
    void SetControllerName(std::string name);
    void SetController(std::shared_ptr<const AnimatorController> controller);
    std::string avatarName() const { return avatarFile; }
    void SetAvatarName(std::string name);
    const AnimatorSkeleton& skeleton() const { return body; }
    // The root motion of the last update, in world space.
    Vector3 deltaPosition() const { return rootDelta; }

    void SetIKPosition(AvatarIKGoal goal, const Vector3& position) { ik[goal].position = position; }
    void SetIKRotation(AvatarIKGoal goal, const Quaternion& rotation) { ik[goal].rotation = rotation; }
    void SetIKPositionWeight(AvatarIKGoal goal, float weight) { ik[goal].positionWeight = weight; }
    void SetIKRotationWeight(AvatarIKGoal goal, float weight) { ik[goal].rotationWeight = weight; }
    Vector3 GetIKPosition(AvatarIKGoal goal) const { return ik[goal].position; }
    float GetIKPositionWeight(AvatarIKGoal goal) const { return ik[goal].positionWeight; }
    void SetLookAtPosition(const Vector3& position) { ik.lookAtPosition = position; }
    void SetLookAtWeight(float weight) { ik.lookAtWeight = weight; }
    float GetLookAtWeight() const { return ik.lookAtWeight; }
    const AnimatorController* controller() const { return runtime.get(); }

    void SetFloat(std::string_view name, float value);
    void SetInteger(std::string_view name, int value);
    void SetBool(std::string_view name, bool value);
    void SetTrigger(std::string_view name);
    void ResetTrigger(std::string_view name);
    float GetFloat(std::string_view name);
    int GetInteger(std::string_view name);
    bool GetBool(std::string_view name); // bools and triggers
    bool HasParameter(std::string_view name) const { return runtime && runtime->FindParameter(name) >= 0; }

    // Layer -1 plays the first state of that name in any layer. Without a time, a state already
    // playing goes on and another starts from its beginning.
    void Play(std::string_view state, int layer = -1,
              float normalizedTime = -std::numeric_limits<float>::infinity());

    int layerCount() const { return static_cast<int>(players.size()); }
    int GetLayerIndex(std::string_view layerName) const;
    AnimatorStateInfo GetCurrentAnimatorStateInfo(int layer);
    AnimatorStateInfo GetNextAnimatorStateInfo(int layer);
    bool IsInTransition(int layer);

    // Every layer back at its default state, every parameter at its default.
    void Rebind();
    // One update of `seconds` (times `speed`), as the frame step does.
    void Advance(float seconds);
    // The frame step: the frame's game or real time, by updateMode.
    void StepFrame();

private:
    int Parameter(std::string_view name, AnimatorParameterType type, std::string_view caller,
                  bool triggerReadsAsBool = false);
    const AnimatorLayerPlayer* Layer(int layer, std::string_view caller);
    void Warn(std::string_view caller, std::string_view about, const std::string& text);
    void Tell(const std::vector<AnimatorHappening>& happenings);
    // The body's root travel in the world, when its first layer's state has a clip.
    std::optional<Vector3> PoseBody(float seconds);
    std::vector<bool> MaskOf(const AnimatorControllerLayer& layer);
    void BindBody();

    std::string controllerFile;
    std::shared_ptr<const AnimatorController> runtime;
    AnimatorParameters parameters;
    std::vector<AnimatorLayerPlayer> players;
    std::set<std::string, std::less<>> warned; // each warning once per animator
    std::string avatarFile;
    AnimatorSkeleton body;
    bool bodyBound = false;
    AnimatorIK ik;
    Vector3 rootDelta{0.f};
};

} // namespace Engine
