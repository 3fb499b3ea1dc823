/*
 * Provides two pauses, one measured in unscaled seconds and one in frames, both read from the
 * counts the context restarts for each step. Neither keeps a count of its own. Only the pause in
 * seconds also moves the world's real clock forward, through PassesRealTime.
 */
#include "engine/text/InvariantNumber.h"
#include "script/ScriptStepRegistry.h"

namespace Velmora {

namespace {

// wait SECONDS: lets that much unscaled time pass (a paused game still counts down).
class WaitSecondsStep final : public ScriptStep {
public:
    explicit WaitSecondsStep(double seconds) : seconds(seconds) {}
    bool PassesRealTime() const override { return true; }

    ScriptStepResult Advance(ScriptContext& context) override {
        // Frame times summed in floating point fall a hair short of round numbers.
        constexpr double slack = 1e-6;
        // "wait 0.5" at 1/60 s a frame still waits after 29 frames (0.483 s) and is done after 30.
        return context.stepSeconds() + slack >= seconds ? ScriptStepResult::Done()
                                                        : ScriptStepResult::Waiting();
    }

private:
    double seconds;
};

// wait-frames N: lets N frames pass.
class WaitFramesStep final : public ScriptStep {
public:
    explicit WaitFramesStep(std::uint64_t frames) : frames(frames) {}

    ScriptStepResult Advance(ScriptContext& context) override {
        // "wait-frames 3" waits at counts 0, 1 and 2 and is done at 3; with 0 it is done on its
        // first call, before a frame passes.
        return context.stepFrames() >= frames ? ScriptStepResult::Done() : ScriptStepResult::Waiting();
    }

private:
    std::uint64_t frames;
};

// Not registered as waiting, so "wait 30" may outlast the default time-out of 10 s.
const bool secondsRegistered = ScriptStepRegistry::Add(
    {"wait", "SECONDS", 1, 1, false, false,
     [](const std::vector<std::string>& arguments, std::string& error) -> std::unique_ptr<ScriptStep> {
         const auto seconds = Engine::InvariantNumber::ParseDouble(arguments[0]);
         if (seconds && *seconds >= 0) return std::make_unique<WaitSecondsStep>(*seconds);
         error = "'wait' needs a number of seconds, not '" + arguments[0] + "'";
         return nullptr;
     }});

const bool framesRegistered = ScriptStepRegistry::Add(
    {"wait-frames", "FRAMES", 1, 1, false, false,
     [](const std::vector<std::string>& arguments, std::string& error) -> std::unique_ptr<ScriptStep> {
         const auto frames = Engine::InvariantNumber::ParseInt32(arguments[0]);
         // The sign is checked before the cast, since -1 would turn into a huge unsigned count and
         // the step would practically never end.
         if (frames && *frames >= 0)
             return std::make_unique<WaitFramesStep>(static_cast<std::uint64_t>(*frames));
         error = "'wait-frames' needs a whole number of frames, not '" + arguments[0] + "'";
         return nullptr;
     }});

} // namespace

} // namespace Velmora
