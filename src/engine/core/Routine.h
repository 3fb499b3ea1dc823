#pragma once

#include <coroutine>
#include <cstdint>
#include <functional>
#include <type_traits>

namespace Engine {

// What a suspended routine waits for.
struct RoutineWait {
    enum class Kind { Ready, Seconds, SecondsRealtime, NextFrame, EndOfFrame, FixedStep, Until };
    Kind kind = Kind::Ready;
    double until = 0;                // game time or real time to reach
    std::uint64_t frame = 0;         // frame in which the wait began
    std::uint64_t fixedStep = 0;     // fixed step count when the wait began
    std::function<bool()> condition; // for Until
};

// Timed resumable work, written as a C++20 coroutine returning Routine and started with
// Behaviour::StartCoroutine. Pass what the routine needs as parameters: a coroutine lambda's
// captures die with the lambda object.
class Routine {
public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    struct promise_type {
        RoutineWait wait;
        Handle child; // the nested routine this one is awaiting; owned by the awaiting expression

        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception();
    };

    Routine() = default;
    Routine(Routine&& other) noexcept : handle(other.handle) { other.handle = nullptr; }
    Routine& operator=(Routine&& other) noexcept;
    ~Routine();

    bool valid() const { return static_cast<bool>(handle); }
    bool done() const { return !handle || handle.done(); }
    Handle handle_() const { return handle; }

    // Awaiting a routine runs it at once until its first wait, and resumes the caller when it ends.
    struct NestedAwaiter;
    NestedAwaiter operator co_await() &&;

private:
    explicit Routine(Handle h) : handle(h) {}
    Handle handle;
};

struct Routine::NestedAwaiter {
    Routine child;
    bool await_ready() const noexcept { return child.done(); }
    bool await_suspend(Handle parent);
    void await_resume() noexcept {}
};

inline Routine::NestedAwaiter Routine::operator co_await() && { return NestedAwaiter{std::move(*this)}; }

// A running routine started on a component; empty when nothing was started.
struct Coroutine {
    std::uint64_t id = 0;
    explicit operator bool() const { return id != 0; }
    bool IsRunning() const;

    // Awaiting a started routine waits until it ends.
    bool await_ready() const { return !IsRunning(); }
    void await_suspend(Routine::Handle handle) const;
    void await_resume() const noexcept {}
};

// What a wait expression hands to the routine. It must stay trivially destructible: g++ 12 destroys
// a temporary awaitable twice, so a condition is parked by id until the routine suspends.
struct WaitAwaiter {
    RoutineWait::Kind kind;
    double seconds = 0;
    std::uint64_t conditionId = 0;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle handle) const;
    void await_resume() const noexcept {}
};
static_assert(std::is_trivially_destructible_v<WaitAwaiter>);

// Game time (scaled); always at least until the next frame.
WaitAwaiter WaitForSeconds(float seconds);
WaitAwaiter WaitForSecondsRealtime(float seconds);
WaitAwaiter NextFrame();
WaitAwaiter EndOfFrame();
WaitAwaiter FixedStep();
WaitAwaiter MakeConditionWait(std::function<bool()> condition);

// Checked once per frame, from the next frame on. g++ 12 destroys temporaries of a co_await
// expression twice, so a condition that owns state (captures by value) must be a named variable.
template <typename F> WaitAwaiter WaitUntil(F&& condition) {
    static_assert(std::is_lvalue_reference_v<F> || std::is_trivially_destructible_v<std::decay_t<F>>,
                  "a condition that owns state must be named before it is awaited");
    return MakeConditionWait(std::function<bool()>(std::forward<F>(condition)));
}
template <typename F> WaitAwaiter WaitWhile(F&& condition) {
    static_assert(std::is_lvalue_reference_v<F> || std::is_trivially_destructible_v<std::decay_t<F>>,
                  "a condition that owns state must be named before it is awaited");
    std::function<bool()> holds(std::forward<F>(condition));
    return MakeConditionWait([holds = std::move(holds)] { return !holds(); });
}

} // namespace Engine
