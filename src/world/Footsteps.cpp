/*
 * Finds the two toe bones, gives each an audio source, and on physics steps casts a short ray down
 * from each to tell lifted from landed. A landing after a lift plays a clip from the floor's step
 * set. A separate routine started in Start switches the component on and off by camera distance,
 * and with it the physics steps.
 */
#include "world/Footsteps.h"

#include "core/Globals.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Camera.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "world/GroundSurface.h"
#include "world/RoundRobinManager.h"

#include <string>

namespace Velmora {

ENGINE_REGISTER_TYPE(Velmora::Footsteps, Engine::Behaviour, "Velmora.Footsteps") {}

namespace {
constexpr const char* LeftToe =
    "mixamorig:Hips/mixamorig:LeftUpLeg/mixamorig:LeftLeg/mixamorig:LeftFoot/mixamorig:LeftToeBase";
constexpr const char* RightToe =
    "mixamorig:Hips/mixamorig:RightUpLeg/mixamorig:RightLeg/mixamorig:RightFoot/mixamorig:RightToeBase";
// A toe with no collider within this distance below it counts as lifted.
constexpr float GroundProbe = 0.1f;

// Tries the bone path from the character's root first, then below an "Armature" node, since rigs
// differ in that extra level. Null when neither matches.
Engine::Transform* FindToe(Engine::Transform& root, const std::string& path) {
    if (Engine::Transform* toe = root.Find(path)) return toe;
    return root.Find("Armature/" + path);
}

// The floor's own set comes first, then the manager's default; null means that the step stays
// silent.
AudioRoundRobin* StepSet(const Engine::Collider& floor) {
    if (const auto* surface = floor.gameObject().GetComponent<GroundSurface>())
        if (AudioRoundRobin* set = surface->footstepRoundRobin.Get()) return set;
    const RoundRobinManager* manager = Globals::roundRobinManager.Get();
    return manager ? manager->defaultFootstepRoundRobin.Get() : nullptr;
}
} // namespace

void Footsteps::Start() {
    leftFoot = FindToe(transform(), LeftToe);
    if (!leftFoot) Engine::Log::Info("Could not find left foot for " + gameObject().name);
    rightFoot = FindToe(transform(), RightToe);
    if (!rightFoot) Engine::Log::Info("Could not find right foot for " + gameObject().name);
    leftFootAudio = PrepareFoot(leftFoot.Get());
    rightFootAudio = PrepareFoot(rightFoot.Get());
    StartCoroutine(CheckDistance());
}

Engine::AudioSource* Footsteps::PrepareFoot(Engine::Transform* foot) {
    if (!foot) return nullptr;
    // Starting as lifted lets a foot that is already on the ground sound at its first test.
    footTracker[foot] = true;
    auto* audio = foot->gameObject().GetComponent<Engine::AudioSource>();
    if (!audio) audio = foot->gameObject().AddComponent<Engine::AudioSource>();
    audio->spatialBlend = 1.f;
    return audio;
}

// The loop has to go on while the component is disabled, because it is what enables it again. The
// random wait keeps several characters from all checking in the same frame.
Engine::Routine Footsteps::CheckDistance() {
    while (true) {
        const Engine::Camera* camera = Engine::Camera::main();
        // With no camera or a missing toe the distance is unknown, and the component stays
        // enabled.
        const bool tooFar = camera && leftFoot && rightFoot &&
                            glm::distance(leftFoot->position(), camera->transform().position()) >
                                MAX_AUDIO_RANGE;
        SetEnabled(!tooFar);
        co_await Engine::WaitForSeconds(Engine::Random::Range(0.4f, 0.8f));
    }
}

void Footsteps::FixedUpdate() {
    DoFoot(leftFoot.Get(), leftFootAudio.Get());
    DoFoot(rightFoot.Get(), rightFootAudio.Get());
}

void Footsteps::DoFoot(Engine::Transform* foot, Engine::AudioSource* audio) {
    // A foot is not tested while its clip still plays, so a new step does not cut off the last
    // one.
    if (!foot || !audio || audio->isPlaying()) return;
    const auto hit = Engine::Physics::Raycast(Engine::Ray{foot->position(), Engine::Vector3(0.f, -1.f, 0.f)}, GroundProbe);
    bool& lifted = footTracker[foot];
    if (!hit) {
        lifted = true;
        return;
    }
    if (!lifted) return;
    if (AudioRoundRobin* set = hit->collider ? StepSet(*hit->collider) : nullptr) {
        audio->clip = set->GetCurrentClip();
        audio->volume = set->volume;
        audio->Play();
    }
    // Cleared even when no set was found, so that a resting foot does not search for one again on
    // every physics step.
    lifted = false;
}

} // namespace Velmora
