/*
 * Implements the awaiting side of routines: each await leaves a RoutineWait in the promise of the
 * suspended routine, and the scheduler later reads it to decide when to resume. Time-based and
 * condition waits pass through WaitAwaiter, nested routines through NestedAwaiter, and started
 * routines through Coroutine.
 */
#include "engine/core/Routine.h"

#include "engine/core/Log.h"
#include "engine/core/RoutineScheduler.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"

#include <exception>
#include <unordered_map>

namespace Engine {

// Logs and swallows the exception, so a throwing routine ends like one that returned, and whoever
// awaits it carries on.
void Routine::promise_type::unhandled_exception() {
    try {
        std::rethrow_exception(std::current_exception());
    } catch (const std::exception& error) {
        Log::Error(std::string("Routine ended by an exception: ") + error.what());
    } catch (...) {
        Log::Error("Routine ended by an exception.");
    }
}

Routine& Routine::operator=(Routine&& other) noexcept {
    if (this != &other) {
        // A Routine owns its coroutine frame, so the old frame goes before the new one is taken
        // over.
        if (handle) handle.destroy();
        handle = other.handle;
        other.handle = nullptr;
    }
    return *this;
}

Routine::~Routine() {
    if (handle) handle.destroy();
}

bool Routine::NestedAwaiter::await_suspend(Handle parent) {
    child.handle.resume();
    // Returning false resumes the parent at once, so a child that never waits costs no frame.
    // Otherwise the link lets the scheduler find the child as the one to resume.
    if (child.handle.done()) return false;
    parent.promise().child = child.handle;
    return true;
}

bool Coroutine::IsRunning() const {
    auto* world = World::CurrentOrNull();
    return id != 0 && world && world->routines().IsRunning(id);
}

void Coroutine::await_suspend(Routine::Handle handle) const {
    // The condition copies the id, since it may outlive this Coroutine object.
    const std::uint64_t awaited = id;
    auto& wait = handle.promise().wait;
    wait = RoutineWait{};
    wait.kind = RoutineWait::Kind::Until;
    wait.frame = Time::frameCount();
    wait.condition = [awaited] { return !Coroutine{awaited}.IsRunning(); };
}

namespace {
// Conditions of WaitUntil/WaitWhile between the wait expression and the suspension.
std::unordered_map<std::uint64_t, std::function<bool()>>& ParkedConditions() {
    // Being function-local, the map is built on first use, whatever the order in which other
    // files' statics are set up.
    static std::unordered_map<std::uint64_t, std::function<bool()>> parked;
    return parked;
}

WaitAwaiter MakeWait(RoutineWait::Kind kind, double seconds = 0, std::function<bool()> condition = {}) {
    // Ids start at 1, leaving 0 to mean that no condition is parked.
    static std::uint64_t nextId = 1;
    WaitAwaiter awaiter{kind, seconds, 0};
    if (condition) {
        awaiter.conditionId = nextId++;
        ParkedConditions().emplace(awaiter.conditionId, std::move(condition));
    }
    return awaiter;
}
} // namespace

void WaitAwaiter::await_suspend(Routine::Handle handle) const {
    RoutineWait wait;
    wait.kind = kind;
    // Recording the current frame and fixed step lets the scheduler demand a later one, even for a
    // wait of zero seconds.
    wait.frame = Time::frameCount();
    wait.fixedStep = World::Current().time().fixedStepCount;
    if (kind == RoutineWait::Kind::Seconds) wait.until = Time::time() + seconds;
    if (kind == RoutineWait::Kind::SecondsRealtime) wait.until = Time::realtimeSinceStartup() + seconds;
    // Moves the condition out of the map into the promise, which keeps it until the wait is
    // replaced. Waits without a condition look up id 0 and find nothing.
    if (auto parked = ParkedConditions().find(conditionId); parked != ParkedConditions().end()) {
        wait.condition = std::move(parked->second);
        ParkedConditions().erase(parked);
    }
    handle.promise().wait = std::move(wait);
}

WaitAwaiter WaitForSeconds(float seconds) { return MakeWait(RoutineWait::Kind::Seconds, seconds); }
WaitAwaiter WaitForSecondsRealtime(float seconds) { return MakeWait(RoutineWait::Kind::SecondsRealtime, seconds); }
WaitAwaiter NextFrame() { return MakeWait(RoutineWait::Kind::NextFrame); }
WaitAwaiter EndOfFrame() { return MakeWait(RoutineWait::Kind::EndOfFrame); }
WaitAwaiter FixedStep() { return MakeWait(RoutineWait::Kind::FixedStep); }
WaitAwaiter MakeConditionWait(std::function<bool()> condition) {
    return MakeWait(RoutineWait::Kind::Until, 0, std::move(condition));
}

} // namespace Engine
