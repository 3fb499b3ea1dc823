#pragma once

#include <cstdint>

namespace Engine {

// The current world's clock. Game time is scaled by timeScale; unscaled time is the sum of the
// frames' times; real time is the world's real clock (World::SetRealClock), read at each frame's
// start. Inside FixedUpdate, deltaTime reads as the fixed delta.
class Time {
public:
    static double time();
    static float deltaTime();
    static double unscaledTime();
    static float unscaledDeltaTime();
    static double realtimeSinceStartup();
    static double fixedTime();
    static float fixedDeltaTime();
    static void SetFixedDeltaTime(float seconds);
    static float timeScale();
    static void SetTimeScale(float scale);
    static std::uint64_t frameCount();
};

// Values behind Time, owned by the World.
struct TimeState {
    double time = 0;
    float deltaTime = 0;
    double unscaledTime = 0;
    float unscaledDeltaTime = 0;
    double realtime = 0;
    double fixedTime = 0;
    float fixedDeltaTime = 0.02f;
    float timeScale = 1;
    std::uint64_t frameCount = 0;
    std::uint64_t fixedStepCount = 0;
    bool inFixedStep = false;
};

} // namespace Engine
