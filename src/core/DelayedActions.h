#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

#include <cstdint>
#include <functional>
#include <string>
#include <type_traits>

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
    // as a dangling pointer. A template only so that the menu's class may still be incomplete here.
    template <typename MenuType = Velmora::Menu>
    static Engine::Routine Menu(float delay, std::type_identity_t<std::function<void(MenuType*)>> func,
                                MenuType* m) {
        return MenuAfter<MenuType>(delay, std::move(func), Engine::Ref<MenuType>(m));
    }

private:
    template <typename MenuType>
    static Engine::Routine MenuAfter(float delay, std::function<void(MenuType*)> func,
                                     Engine::Ref<MenuType> m) {
        co_await Engine::WaitForSeconds(delay);
        func(m.Get());
    }
};

} // namespace Velmora::Helpers
