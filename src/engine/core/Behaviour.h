#pragma once

#include "engine/core/Component.h"
#include "engine/core/Routine.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace Engine {

// A component that can be switched off and that runs routines and timed invocations.
class Behaviour : public Component {
public:
    bool enabled() const { return isEnabled; }
    void SetEnabled(bool value);
    bool enabledSelf() const override { return isEnabled; }

    // Runs `routine` at once until its first wait. The routine belongs to this component: it keeps
    // running while the component is disabled and ends when the object is deactivated or destroyed.
    // On an inactive object nothing starts and a line is logged.
    Coroutine StartCoroutine(Routine routine);
    void StopCoroutine(const Coroutine& coroutine);
    void StopAllCoroutines();

    // Calls the registered method `method` after `delay` seconds (and every `repeatRate` seconds).
    void Invoke(std::string_view method, float delay);
    void InvokeRepeating(std::string_view method, float delay, float repeatRate);
    void CancelInvoke();
    void CancelInvoke(std::string_view method);
    bool IsInvoking(std::string_view method) const;

private:
    Routine InvokeRoutine(std::string method, float delay, float repeatRate);

    bool isEnabled = true;
};

} // namespace Engine
