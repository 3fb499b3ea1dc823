/*
 * Passes a component's enable changes and timed work on to the current World. Coroutines and
 * invocations both become routines in the World's scheduler, started with this component as owner;
 * an invocation is a routine that waits and then calls a registered method by name.
 */
#include "engine/core/Behaviour.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/RoutineScheduler.h"
#include "engine/core/TypeRegistry.h"
#include "engine/core/World.h"

namespace Engine {

ENGINE_REGISTER_TYPE(Engine::Behaviour, Engine::Component, "Engine.Behaviour") {
    // Registered with its setter, so a write through the registry also notifies the World.
    type.Property("enabled", &Behaviour::enabled, &Behaviour::SetEnabled);
}

void Behaviour::SetEnabled(bool value) {
    if (isEnabled == value) return;
    // Stored before the World is told, so code run by the notification already sees the new value.
    isEnabled = value;
    World::Current().EnableChanged(*this, value);
}

Coroutine Behaviour::StartCoroutine(Routine routine) {
    if (!gameObject().activeInHierarchy()) {
        Log::Warning("Coroutine couldn't be started because the game object '" + gameObject().name +
                     "' is inactive!");
        return {};
    }
    return Coroutine{World::Current().routines().Start(*this, std::move(routine))};
}

void Behaviour::StopCoroutine(const Coroutine& coroutine) {
    if (coroutine) World::Current().routines().Stop(coroutine.id);
}

void Behaviour::StopAllCoroutines() { World::Current().routines().StopAll(*this); }

// The negative rate means no repeat: InvokeRoutine makes its one call and skips the loop.
void Behaviour::Invoke(std::string_view method, float delay) { InvokeRepeating(method, delay, -1.f); }

void Behaviour::InvokeRepeating(std::string_view method, float delay, float repeatRate) {
    // The name is checked here, before the delay, so InvokeRoutine can use its own lookup without
    // testing it.
    if (!GetType().FindMethod(method)) {
        Log::Error("Trying to Invoke method: " + GetTypeName() + "." + std::string(method) + " couldn't be called.");
        return;
    }
    if (!gameObject().activeInHierarchy()) {
        Log::Warning("Invoke of '" + std::string(method) + "' ignored: the game object '" + gameObject().name +
                     "' is inactive.");
        return;
    }
    World::Current().routines().Start(*this, InvokeRoutine(std::string(method), delay, repeatRate),
                                      std::string(method));
}

// Takes the name by value because the routine outlives the call that started it, and a view could
// dangle by then. With delay 2 and rate 0.5 the calls are due at about 2, 2.5 and 3 seconds; a
// rate of 0 still repeats, with a zero wait between calls.
Routine Behaviour::InvokeRoutine(std::string method, float delay, float repeatRate) {
    co_await WaitForSeconds(delay);
    const MethodDescriptor* target = GetType().FindMethod(method);
    target->invoke(*this, {});
    while (repeatRate >= 0.f) {
        co_await WaitForSeconds(repeatRate);
        target->invoke(*this, {});
    }
}

void Behaviour::CancelInvoke() { World::Current().routines().StopInvokes(*this, {}); }

void Behaviour::CancelInvoke(std::string_view method) { World::Current().routines().StopInvokes(*this, method); }

bool Behaviour::IsInvoking(std::string_view method) const {
    return World::Current().routines().IsInvoking(*this, method);
}

} // namespace Engine
