#pragma once

#include "engine/core/Behaviour.h"

namespace Engine {

// Where the world is heard from: its object's position and facing (usually the camera's). The first
// enabled listener on an active object is used; with none, sounds are heard from the origin.
class AudioListener final : public Behaviour {
public:
    // The whole program's volume, a factor on every sound.
    inline static float volume = 1.f;

    static AudioListener* Active();

    void OnEnable() override;
};

} // namespace Engine
