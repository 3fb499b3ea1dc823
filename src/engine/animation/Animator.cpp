/*
 * Drives a body from an animator controller, with one player per layer running that layer's
 * states. Callers set parameters by name; Advance moves the players on with them, tells listeners
 * what happened, poses the body and reports root motion. Listeners may swap the controller or
 * destroy the animator, so after they have run a Ref to this is checked before members are used
 * again.
 */
#include "engine/animation/Animator.h"

#include "engine/animation/AnimatorControllerLibrary.h"
#include "engine/animation/AnimatorSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/core/WorldService.h"
#include "engine/model/ModelLibrary.h"
#include "engine/model/SkinnedMeshRenderer.h"

#include <algorithm>
#include <cmath>

namespace Engine {

ENGINE_REGISTER_TYPE(Engine::Animator, Engine::Behaviour, "Engine.Animator") {
    // Controller and avatar go through their setters because a new name must rebuild the players
    // or have the body bound again. The plain fields are simply read when needed.
    type.Property("controller", &Animator::controllerName, &Animator::SetControllerName)
        .Field("speed", &Animator::speed)
        .Field("updateMode", &Animator::updateMode)
        .Field("logWarnings", &Animator::logWarnings)
        .Field("applyRootMotion", &Animator::applyRootMotion)
        .Property("avatar", &Animator::avatarName, &Animator::SetAvatarName);
}

namespace {
const char* KindName(AnimatorParameterType type) {
    switch (type) {
    case AnimatorParameterType::Float:
        return "a float";
    case AnimatorParameterType::Int:
        return "an int";
    case AnimatorParameterType::Bool:
        return "a bool";
    case AnimatorParameterType::Trigger:
        return "a trigger";
    }
    return "a parameter";
}
} // namespace

void Animator::Awake() {
    WorldService<AnimatorSystem>::Current().Add(*this);
}

// Rebind throws the players away, so an animator that is enabled again starts over instead of
// resuming.
void Animator::OnDisable() {
    Rebind();
}

void Animator::SetControllerName(std::string name) {
    controllerFile = std::move(name);
    SetController(controllerFile.empty() ? nullptr : AnimatorControllerLibrary::Load(controllerFile));
}

void Animator::SetController(std::shared_ptr<const AnimatorController> controller) {
    runtime = std::move(controller);
    Rebind();
}

// Makes one player per controller layer in the same order, so an index means the same layer in
// `players` and in `runtime->layers`; Play and PoseBody rely on that. Without a controller, no
// players are left.
void Animator::Rebind() {
    players.clear();
    if (!runtime) return;
    parameters.Reset(*runtime);
    for (std::size_t i = 0; i < runtime->layers.size(); ++i)
        players.emplace_back(runtime->layers[i], static_cast<int>(i));
}

// Logs once per pair of caller and subject, so a bad name used every frame does not flood the log.
// While logWarnings is off nothing is recorded, so the warning can still appear after it is turned
// on.
void Animator::Warn(std::string_view caller, std::string_view about, const std::string& text) {
    if (!logWarnings || !warned.emplace(std::string(caller) + "|" + std::string(about)).second) return;
    Log::Warning("Animator::" + std::string(caller) + "::" + text);
}

// Gives the index of a parameter of the wanted type, or -1 after a warning, which callers must
// test before using `parameters`. Only GetBool lets a trigger stand in for a bool.
int Animator::Parameter(std::string_view name, AnimatorParameterType type, std::string_view caller,
                        bool triggerReadsAsBool) {
    if (!runtime) {
        // The empty caller makes the methods share a single warning about a missing controller.
        Warn("", "controller", gameObject().name + " has no animator controller.");
        return -1;
    }
    const int found = runtime->FindParameter(name);
    if (found < 0) {
        Warn(caller, name, gameObject().name + " has no parameter \"" + std::string(name) + "\".");
        return -1;
    }
    const AnimatorParameterType actual = runtime->parameters[static_cast<std::size_t>(found)].type;
    if (actual != type && !(triggerReadsAsBool && actual == AnimatorParameterType::Trigger)) {
        Warn(caller, name,
             "The parameter \"" + std::string(name) + "\" of " + gameObject().name + " is " +
                 KindName(actual) + ", not " + KindName(type) + ".");
        return -1;
    }
    return found;
}

void Animator::SetFloat(std::string_view name, float value) {
    if (const int i = Parameter(name, AnimatorParameterType::Float, "SetFloat"); i >= 0)
        parameters.SetNumber(i, value);
}

void Animator::SetInteger(std::string_view name, int value) {
    if (const int i = Parameter(name, AnimatorParameterType::Int, "SetInteger"); i >= 0)
        parameters.SetNumber(i, static_cast<float>(value));
}

void Animator::SetBool(std::string_view name, bool value) {
    if (const int i = Parameter(name, AnimatorParameterType::Bool, "SetBool"); i >= 0)
        parameters.SetFlag(i, value);
}

void Animator::SetTrigger(std::string_view name) {
    if (const int i = Parameter(name, AnimatorParameterType::Trigger, "SetTrigger"); i >= 0)
        parameters.SetFlag(i, true);
}

void Animator::ResetTrigger(std::string_view name) {
    if (const int i = Parameter(name, AnimatorParameterType::Trigger, "ResetTrigger"); i >= 0)
        parameters.SetFlag(i, false);
}

float Animator::GetFloat(std::string_view name) {
    const int i = Parameter(name, AnimatorParameterType::Float, "GetFloat");
    return i >= 0 ? parameters.Float(i) : 0.f;
}

int Animator::GetInteger(std::string_view name) {
    const int i = Parameter(name, AnimatorParameterType::Int, "GetInteger");
    return i >= 0 ? parameters.Int(i) : 0;
}

bool Animator::GetBool(std::string_view name) {
    const int i = Parameter(name, AnimatorParameterType::Bool, "GetBool", true);
    return i >= 0 && parameters.Bool(i);
}

// A negative layer searches from the first layer up and takes the first one that has the state. A
// layer past the end gives an empty range and so ends in the warning: with 2 players and layer 5,
// the loop would run from 5 to 2. A normalizedTime that is not finite counts as no time given.
void Animator::Play(std::string_view state, int layer, float normalizedTime) {
    if (!runtime) {
        Warn("", "controller", gameObject().name + " has no animator controller.");
        return;
    }
    std::optional<float> time;
    if (std::isfinite(normalizedTime)) time = normalizedTime;
    const std::size_t first = layer < 0 ? 0 : static_cast<std::size_t>(layer);
    const std::size_t last = layer < 0 ? players.size() : std::min(players.size(), first + 1);
    for (std::size_t i = first; i < last; ++i) {
        const int found = runtime->layers[i].FindState(state);
        if (found < 0) continue;
        std::vector<AnimatorHappening> happenings;
        players[i].Play(found, time, happenings);
        // Listeners may rebuild `players`, so the search must not go on after this call.
        Tell(happenings);
        return;
    }
    Warn("Play", state,
         "The state \"" + std::string(state) + "\" of " + gameObject().name + " could not be found.");
}

int Animator::GetLayerIndex(std::string_view layerName) const {
    if (!runtime) return -1;
    for (std::size_t i = 0; i < runtime->layers.size(); ++i)
        if (runtime->layers[i].name == layerName) return static_cast<int>(i);
    // No warning is logged here. Passed on to Play, -1 would mean a search of all layers.
    return -1;
}

// The pointer leads into `players` and goes stale at the next Rebind, so it is for immediate use.
const AnimatorLayerPlayer* Animator::Layer(int layer, std::string_view caller) {
    if (layer >= 0 && layer < layerCount()) return &players[static_cast<std::size_t>(layer)];
    if (!runtime)
        Warn("", "controller", gameObject().name + " has no animator controller.");
    else
        Warn(caller, "layer " + std::to_string(layer),
             gameObject().name + " has no layer " + std::to_string(layer) + ".");
    return nullptr;
}

AnimatorStateInfo Animator::GetCurrentAnimatorStateInfo(int layer) {
    const AnimatorLayerPlayer* player = Layer(layer, "GetCurrentAnimatorStateInfo");
    return player ? player->Current() : AnimatorStateInfo{};
}

AnimatorStateInfo Animator::GetNextAnimatorStateInfo(int layer) {
    const AnimatorLayerPlayer* player = Layer(layer, "GetNextAnimatorStateInfo");
    return player ? player->Next() : AnimatorStateInfo{};
}

bool Animator::IsInTransition(int layer) {
    const AnimatorLayerPlayer* player = Layer(layer, "IsInTransition");
    return player && player->InTransition();
}

void Animator::Advance(float seconds) {
    if (!runtime) return;
    // Playback never runs backwards here.
    const float scaled = seconds * std::max(speed, 0.f);
    // Happenings are gathered from all layers and told after the loop, since a listener that swaps
    // the controller would replace `players` in the middle of it.
    std::vector<AnimatorHappening> happenings;
    for (AnimatorLayerPlayer& player : players)
        player.Advance(scaled, parameters, happenings);
    const Ref<Animator> alive(this);
    Tell(happenings);
    if (!alive) return;
    const std::optional<Vector3> travel = PoseBody(scaled);
    if (!alive || !applyRootMotion || scaled <= 0.f || players.empty()) return;
    if (travel) {
        // Listeners get the seconds before `speed`, though the travel includes it: 0.02 s at speed
        // 2 reports the movement of 0.04 s together with 0.02.
        rootMotion.Invoke(*travel, seconds);
    } else if (const AnimatorState* state = players.front().CurrentState(); state && state->rootVelocity) {
        // Without travel from a clip, the first layer's state supplies a velocity in the object's
        // own axes: 2 units a second at state speed 1 over 0.04 s gives 0.08.
        rootDelta = transform().rotation() * (*state->rootVelocity * state->speed * scaled);
        rootMotion.Invoke(rootDelta, seconds);
    }
}

void Animator::SetAvatarName(std::string name) {
    avatarFile = std::move(name);
    // Only marks the body, which the next PoseBody binds. An IK listener can thus change the
    // avatar while the current pose is still being finished.
    bodyBound = false;
}

void Animator::BindBody() {
    // Set even if no model turns up, so that the search is not repeated for every pose;
    // SetAvatarName clears it. A named avatar wins over the mesh below.
    bodyBound = true;
    std::shared_ptr<const ModelAsset> model;
    if (!avatarFile.empty()) {
        model = ModelLibrary::Load(avatarFile);
    } else if (const auto* mesh = GetComponentInChildren<SkinnedMeshRenderer>(true); mesh && mesh->model()) {
        model = ModelLibrary::Load(mesh->modelName());
    }
    body.Bind(transform(), model);
}

// The joints a layer may move: all without a mask; none when the body lacks its bone.
std::vector<bool> Animator::MaskOf(const AnimatorControllerLayer& layer) {
    if (layer.mask.empty()) return {};
    if (const Transform* top = body.Bone(layer.mask)) return body.Subtree(*top);
    Warn("PoseBody", layer.mask,
         gameObject().name + " has no bone \"" + layer.mask + "\" for the layer \"" + layer.name + "\".");
    // The mask must have its full size here, as an empty one would free every joint.
    return std::vector<bool>(body.restPose().size(), false);
}

std::optional<Vector3> Animator::PoseBody(float seconds) {
    if (!bodyBound) BindBody();
    // Cleared first, so that the early returns leave no movement from the last frame behind.
    rootDelta = Vector3(0.f);
    if (!body.bound()) return std::nullopt;
    const auto clipOf = [&](const AnimatorState* state) {
        return state ? body.model()->FindClip(state->clip) : nullptr;
    };
    const auto stepOf = [&](const AnimatorStateInfo& info) {
        // The share of the clip covered by this step: 0.1 s at speed 1 in a 2 s clip is 0.05.
        return info.length > 0.f ? seconds * info.speed / info.length : 0.f;
    };
    std::vector<AnimatorSkeleton::Layer> layers;
    for (std::size_t i = 0; i < players.size(); ++i) {
        const AnimatorLayerPlayer& player = players[i];
        const AnimatorStateInfo current = player.Current();
        const AnimatorStateInfo next = player.Next();
        layers.push_back({{clipOf(player.CurrentState()), current.normalizedTime, current.loop, stepOf(current)},
                          {clipOf(player.NextState()), next.normalizedTime, next.loop, stepOf(next)},
                          player.TransitionWeight(),
                          runtime->layers[i].weight,
                          MaskOf(runtime->layers[i])});
    }
    const Vector3 travel = body.Pose(layers);
    const Ref<Animator> alive(this);
    // The layer count is read again each round because a listener may swap the controller. IK is
    // applied once, after the listeners for all layers have run.
    for (int layer = 0; layer < layerCount() && alive; ++layer) animatorIK.Invoke(layer);
    if (!alive) return std::nullopt;
    ik.Apply(body, transform());
    // Without a clip for the first layer there is no travel to report, and Advance turns to the
    // state's root velocity.
    if (players.empty() || !clipOf(players.front().CurrentState())) return std::nullopt;
    // The travel is in the space of the root bone's parent (the body's object, or its armature).
    const Transform* root = body.Bone(body.model()->nodes[static_cast<std::size_t>(body.model()->joints.front())].name);
    const Transform* space = root ? root->parent() : nullptr;
    // Subtracting the mapped origin turns a point into a displacement: in an unrotated space at
    // (5, 0, 0) with scale 2, travel (0, 0, 1) maps to (5, 0, 2) and yields (0, 0, 2).
    rootDelta = space ? space->TransformPoint(travel) - space->TransformPoint(Vector3(0.f)) : travel;
    return rootDelta;
}

void Animator::StepFrame() {
    Advance(updateMode == AnimatorUpdateMode::UnscaledTime ? Time::unscaledDeltaTime() : Time::deltaTime());
}

// Runs listeners in the order the happenings were gathered. The list is a local of the calling
// method, so it outlasts an animator destroyed on the way.
void Animator::Tell(const std::vector<AnimatorHappening>& happenings) {
    // A listener may swap the controller or destroy this animator; keep the states told about alive
    // and stop once this animator is gone.
    const std::shared_ptr<const AnimatorController> keep = runtime;
    const Ref<Animator> alive(this);
    for (const AnimatorHappening& happening : happenings) {
        if (!alive) return;
        switch (happening.kind) {
        case AnimatorHappening::Kind::StateEntered:
            stateEntered.Invoke(happening.state->name, happening.layer);
            break;
        case AnimatorHappening::Kind::StateExited:
            stateExited.Invoke(happening.state->name, happening.layer);
            break;
        case AnimatorHappening::Kind::Event:
            gameObject().SendMessage(happening.event->function, happening.event->argument,
                                     SendMessageOptions::DontRequireReceiver);
            break;
        }
    }
}

} // namespace Engine
