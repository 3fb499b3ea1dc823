/*
 * Offers coroutines that wait and then make one call, one variant for each argument type.
 * Parameters are taken by value because the coroutine frame must own them across the wait; a
 * reference could dangle by the time the call is made.
 */
#include "core/DelayedActions.h"

#include "ui/Menu.h"

#include "engine/core/TypeRegistry.h"

namespace Velmora::Helpers {

ENGINE_REGISTER_TYPE(Velmora::Helpers::DelayedActions, Engine::Behaviour, "Velmora.Helpers.DelayedActions") {}

// `func` must hold a target: calling an empty std::function throws, and here that would happen
// only after the delay.
Engine::Routine DelayedActions::Bool(float delay, std::function<void(bool)> func, bool flag) {
    co_await Engine::WaitForSeconds(delay);
    func(flag);
}

Engine::Routine DelayedActions::String(float delay, std::function<void(std::string)> func, std::string s) {
    co_await Engine::WaitForSeconds(delay);
    // The text can be moved out because the routine makes just this one call.
    func(std::move(s));
}

Engine::Routine DelayedActions::Int(float delay, std::function<void(std::int32_t)> func, std::int32_t s) {
    co_await Engine::WaitForSeconds(delay);
    func(s);
}

Engine::Routine DelayedActions::Float(float delay, std::function<void(float)> func, float s) {
    co_await Engine::WaitForSeconds(delay);
    func(s);
}

Engine::Routine DelayedActions::Void(float delay, std::function<void()> func) {
    co_await Engine::WaitForSeconds(delay);
    func();
}

Engine::Routine DelayedActions::VoidF(float delay, std::function<std::string()> func) {
    co_await Engine::WaitForSeconds(delay);
    func();
}

// Inside the class, `Menu` names this method, so the type has to be written as `Velmora::Menu`.
Engine::Routine DelayedActions::Menu(float delay, std::function<void(Velmora::Menu*)> func, Velmora::Menu* m) {
    const Engine::Ref<Velmora::Menu> menu(m);
    co_await Engine::WaitForSeconds(delay);
    // Reads the reference after the wait; `m` itself must not be used here, as the menu may be
    // gone.
    func(menu.Get());
}

} // namespace Velmora::Helpers
