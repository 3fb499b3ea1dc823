#pragma once

#include "engine/core/Behaviour.h"

namespace Velmora {

// Keeps an object turned so that its front, the side its forward axis points away from, faces the
// player's head: a sign or a picture that the learner reads wherever they stand.
class FacePlayer : public Engine::Behaviour {
public:
    // Turn at once, rather than by `rotationSpeed` times the frame time of the way each frame.
    bool isInstant = true;
    float rotationSpeed = 1.f;
    // Turn about the vertical axis only.
    bool lockYrotation = true;

    void Update() override;
    // Nothing before the player's head exists, or while the head is where the object is.
    void DoFacing(bool instant);
};

} // namespace Velmora
