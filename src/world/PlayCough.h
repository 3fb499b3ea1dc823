#pragma once

#include "engine/core/Behaviour.h"

#include <string>

namespace Engine {
class Animator;
}

// Plays the cough that fits the character (sex, severity, wet or dry) when its animator enters the
// coughing state.
class PlayCough : public Engine::Behaviour {
public:
    // The animator state that carries the cough.
    std::string state = "cough";

    void OnEnable() override;
    void OnStateEnter(Engine::Animator& animator);
    // The stored clip's name, such as "female-severe-wet-cough".
    static std::string ClipName(const std::string& objectName, float coughing, bool wet);
};
