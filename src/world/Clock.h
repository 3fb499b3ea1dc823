#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace Velmora {

// A wall clock: runs from the hour and minute the scene gives at `clockSpeed` clock seconds per
// second, at most one clock second a frame, and turns its hands in whole minutes.
class Clock : public Engine::Behaviour {
public:
    int minutes = 0;
    int hour = 0;
    float clockSpeed = 1.f;
    int seconds = 0;
    float msecs = 0.f; // elapsed part of the current clock second
    Engine::Ref<Engine::GameObject> pointerMinutes;
    Engine::Ref<Engine::GameObject> pointerHours;

    void Start() override;
    void Update() override;
};

} // namespace Velmora
