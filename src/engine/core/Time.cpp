/*
 * Reads and sets the current World's TimeState, so a change of World changes the clock seen here.
 * During a fixed step, time and deltaTime answer with the fixed values, so the same code can run
 * in either kind of update.
 */
#include "engine/core/Time.h"

#include "engine/core/World.h"

namespace Engine {

namespace {
TimeState& Clock() { return World::Current().time(); }
} // namespace

double Time::time() { return Clock().inFixedStep ? Clock().fixedTime : Clock().time; }
float Time::deltaTime() { return Clock().inFixedStep ? Clock().fixedDeltaTime : Clock().deltaTime; }
double Time::unscaledTime() { return Clock().unscaledTime; }
float Time::unscaledDeltaTime() { return Clock().unscaledDeltaTime; }
double Time::realtimeSinceStartup() { return Clock().realtime; }
double Time::fixedTime() { return Clock().fixedTime; }
float Time::fixedDeltaTime() { return Clock().fixedDeltaTime; }
void Time::SetFixedDeltaTime(float seconds) {
    // Zero or a negative step is ignored and the old one stays.
    if (seconds > 0.f) Clock().fixedDeltaTime = seconds;
}
float Time::timeScale() { return Clock().timeScale; }
// A negative scale is stored as 0, so -1 becomes 0 while 0.5 stays 0.5.
void Time::SetTimeScale(float scale) { Clock().timeScale = scale < 0.f ? 0.f : scale; }
std::uint64_t Time::frameCount() { return Clock().frameCount; }

} // namespace Engine
