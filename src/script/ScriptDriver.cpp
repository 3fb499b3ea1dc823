/*
 * Runs a parsed script to its end by alternating two calls: Advance lets steps act until one has
 * to wait, then FramePassed counts the frame stepped in between. Run is the loop around them and
 * also wraps the world's real clock. Both calls find the current step through `next`, and
 * `current` leaves Running once, for Passed or Failed, which ends the loop.
 */
#include "script/ScriptDriver.h"

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/text/InvariantNumber.h"

#include <chrono>
#include <cmath>
#include <functional>
#include <thread>

namespace Velmora {

ScriptDriver::ScriptDriver(Script parsed) : script(std::move(parsed)) {
    if (!script.ok()) {
        // With parse errors the driver starts out failed, so Advance touches no step and Run goes
        // straight to logging the joined errors.
        current = State::Failed;
        for (const auto& error : script.errors)
            failureMessage += (failureMessage.empty() ? "" : "\n") + error;
    }
}

ScriptDriver::State ScriptDriver::Advance() {
    while (current == State::Running) {
        if (next >= script.lines.size()) {
            current = State::Passed;
            break;
        }
        const Script::Line& line = script.lines[next];
        if (!stepBegun) {
            // Once per step: steps such as TypeStep take a frame count of 0 as their first call
            // and would start over if it were reset again.
            context.BeginStep();
            stepBegun = true;
        }
        const ScriptStepResult result = line.step->Advance(context);
        if (result.status == ScriptStepResult::Status::Failed) {
            Fail(line, result.message);
        } else if (result.status == ScriptStepResult::Status::Done) {
            ++next;
            stepBegun = false;
        } else {
            const float timeout = line.command.timeout.value_or(defaultTimeout);
            // Both clocks must pass the time-out: a wait on the service is not cut short by fast frames.
            if (line.kind->waits && context.stepSeconds() >= timeout && context.stepRealSeconds() >= timeout)
                Fail(line, "timed out after " + Engine::InvariantNumber::Format(timeout) + " s waiting for " +
                               line.step->WaitingFor());
            break;
        }
    }
    return current;
}

void ScriptDriver::FramePassed(double dt) {
    // Called after Advance, so `next` still points at the step that waited through this frame.
    if (current == State::Running && next < script.lines.size() && script.lines[next].step->PassesRealTime())
        realSecondsPassed += dt;
    ++frames;
    seconds += dt;
    context.FramePassed(dt);
}

bool ScriptDriver::WaitingOnRealTime() const {
    if (current != State::Running || next >= script.lines.size()) return false;
    const Script::Line& line = script.lines[next];
    // The default 10 s are used up after 600 frames of 1/60 s; if the real clock shows only 3 s by
    // then, Run sleeps 2 ms a frame until the step is done or the other 7 s have passed.
    return line.kind->waits && context.stepSeconds() >= line.command.timeout.value_or(defaultTimeout);
}

bool ScriptDriver::Run(Engine::World& world) {
    const std::function<double()> worldClock = world.realClockSource();
    world.SetRealClock([&] { return worldClock() + realSecondsPassed; });
    // After a quit Advance gets one more call, so a script whose last step was completed by that
    // frame still passes.
    while (Advance() == State::Running) {
        world.Step(frameTime);
        FramePassed(frameTime);
        // Frames spent only waiting for real time leave the processor to the service.
        if (WaitingOnRealTime()) std::this_thread::sleep_for(std::chrono::milliseconds(2));
        // A quit ends the program: the step still waiting can never be done.
        if (Engine::Application::isQuitting() && Advance() == State::Running)
            Fail(script.lines[next],
                 "the program quit while waiting for " + script.lines[next].step->WaitingFor());
    }
    // The clock set above refers to a local of this method and to the driver, so it must be
    // replaced before Run returns.
    world.SetRealClock(worldClock);
    if (current == State::Passed)
        Engine::Log::Info(Summary());
    else
        Engine::Log::Error(failureMessage);
    return current == State::Passed;
}

std::string ScriptDriver::Summary() const {
    const std::size_t count = script.lines.size();
    return "Script " + script.file + " passed: " + std::to_string(count) + " step" + (count == 1 ? "" : "s") +
           " in " + std::to_string(frames) + " frames (" +
           Engine::InvariantNumber::Format(std::round(seconds * 100.0) / 100.0) + " s).";
}

void ScriptDriver::Fail(const Script::Line& line, const std::string& why) {
    current = State::Failed;
    // The step quotes its own line, which lets TypeStep keep the typed text out of the message.
    failureMessage = script.file + ":" + std::to_string(line.command.lineNumber) + ": step '" +
                     line.step->Quoted(line.command.text) + "' failed: " + why;
}

} // namespace Velmora
