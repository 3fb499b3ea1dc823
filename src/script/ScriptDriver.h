#pragma once

#include "script/Script.h"
#include "script/ScriptContext.h"
#include "engine/core/Log.h"

#include <cstddef>
#include <cstdint>
#include <string>

namespace Engine {
class World;
}

namespace Velmora {

// Runs a script's steps against the current World, one frame at a time. A waiting step that is
// not done within its time-out (10 s unless the line says "timeout=SECONDS") fails the script,
// as does a step that cannot be done; the failure names the file, line and step.
class ScriptDriver {
public:
    enum class State { Running, Passed, Failed };
    static constexpr float defaultTimeout = 10.f;
    static constexpr float frameTime = 1.f / 60.f;

    explicit ScriptDriver(Script script);

    // Runs every step that can go before the next frame.
    State Advance();
    // Tells the current step a frame of `dt` unscaled seconds has passed.
    void FramePassed(double dt);

    // Steps `world` at a fixed frame time until the script ends; logs the outcome.
    bool Run(Engine::World& world);

    State state() const { return current; }
    const std::string& failure() const { return failureMessage; }
    // "Script FILE passed: N steps in F frames (S s)."
    std::string Summary() const;

private:
    // The current wait has run out of game time and waits only for real time to pass as well.
    bool WaitingOnRealTime() const;

    void Fail(const Script::Line& line, const std::string& why);

    Script script;
    Engine::LogCapture log;
    ScriptContext context{log};
    std::size_t next = 0;
    bool stepBegun = false;
    State current = State::Running;
    std::string failureMessage;
    std::uint64_t frames = 0;
    double seconds = 0;
    double realSecondsPassed = 0; // by "wait" steps, on top of the world's own real clock
};

} // namespace Velmora
