#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Routine.h"

#include <cstdint>
#include <functional>
#include <string>

namespace Velmora {
class Menu;
}

namespace Velmora::Helpers {

// Routines that wait `delay` seconds of game time (at least until the next frame) and then make one
// call with the value captured when the routine was made. Start them on the component whose object
// they belong to: deactivating or destroying that object drops the call.
class DelayedActions : public Engine::Behaviour {
public:
    static Engine::Routine Bool(float delay, std::function<void(bool)> func, bool flag);
    static Engine::Routine String(float delay, std::function<void(std::string)> func, std::string s);
    static Engine::Routine Int(float delay, std::function<void(std::int32_t)> func, std::int32_t s);
    static Engine::Routine Float(float delay, std::function<void(float)> func, float s);
    static Engine::Routine Void(float delay, std::function<void()> func);
    // The returned text is discarded.
    static Engine::Routine VoidF(float delay, std::function<std::string()> func);

    // The menu is held weakly: one destroyed during the delay reaches `func` as nullptr instead of
    // as a dangling pointer.
    static Engine::Routine Menu(float delay, std::function<void(Velmora::Menu*)> func, Velmora::Menu* m);
};

} // namespace Velmora::Helpers
