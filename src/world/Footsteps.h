#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

#include <map>

namespace Engine {
class AudioSource;
class Transform;
} // namespace Engine

namespace Velmora {

// A walking character's steps: each toe bone sounds once when it touches a floor again, with the
// floor's own set of step clips, and only while the character is near enough to the camera to hear.
class Footsteps : public Engine::Behaviour {
public:
    static constexpr float MAX_AUDIO_RANGE = 10.f;

    Engine::Ref<Engine::Transform> leftFoot;
    Engine::Ref<Engine::Transform> rightFoot;
    Engine::Ref<Engine::AudioSource> leftFootAudio;
    Engine::Ref<Engine::AudioSource> rightFootAudio;
    // Per foot: it has left the ground since its last step.
    std::map<const Engine::Transform*, bool> footTracker;

    void Start() override;
    void FixedUpdate() override;
    Engine::Routine CheckDistance();
    void DoFoot(Engine::Transform* foot, Engine::AudioSource* audio);

private:
    Engine::AudioSource* PrepareFoot(Engine::Transform* foot);
};

} // namespace Velmora
