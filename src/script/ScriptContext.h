#pragma once

#include "engine/core/Log.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace Velmora {

// What a step can see of the run: how long it has been going and the log lines written since the
// script started.
class ScriptContext {
public:
    explicit ScriptContext(const Engine::LogCapture& log) : log(log) {}

    // Unscaled seconds and frames since the current step began.
    double stepSeconds() const { return seconds; }
    // Real seconds since the current step began, on the world's real clock: frames run as fast as
    // they can, while a service answers in real time.
    double stepRealSeconds() const { return RealNow() - realStart; }
    std::uint64_t stepFrames() const { return frames; }

    // The first line containing `text` after the one matched last, so a repeated expectation needs
    // a new line; moves past it when found.
    bool TakeLogLine(std::string_view text);

    // Driver side.
    void BeginStep() { seconds = 0, frames = 0, realStart = RealNow(); }
    void FramePassed(double dt) { seconds += dt, ++frames; }

private:
    static double RealNow();

    const Engine::LogCapture& log;
    std::size_t nextLogLine = 0;
    double seconds = 0;
    std::uint64_t frames = 0;
    double realStart = 0;
};

} // namespace Velmora
