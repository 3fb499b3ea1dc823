#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/core/Behaviour.h"

#include <string>

namespace Velmora {

// Plays a clip once at its object when the animator on the same object enters or leaves `state`.
class PlaySound : public Engine::Behaviour {
public:
    std::string state;
    Engine::ClipHandle soundEnter;
    Engine::ClipHandle soundExit;
    float volume = 0.7f;

    void OnEnable() override;

private:
    void PlayAtObject(const Engine::ClipHandle& clip) const;
};

} // namespace Velmora
