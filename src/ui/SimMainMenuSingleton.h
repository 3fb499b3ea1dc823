#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace Engine {
class GameObject;
}

namespace Velmora {

class Menu;

// Gives start-up code the sign-in, user-agreement and e-mail confirmation menus of the scene data.
class SimMainMenuSingleton : public Engine::Behaviour {
public:
    inline static Engine::Ref<SimMainMenuSingleton> instance;
    // The camera of the menu canvases.
    Engine::Ref<Engine::GameObject> uiCamera;

    void Awake() override;

    Menu* EulaMenu() const { return eulaMenu.Get(); }
    Menu* EmailConfirmationMenu() const { return emailConfirmationMenu.Get(); }
    Menu* LoginMenu() const { return loginMenu.Get(); }

    // Set by the scene data; read through the properties above.
    Engine::Ref<Menu> eulaMenu;
    Engine::Ref<Menu> emailConfirmationMenu;
    Engine::Ref<Menu> loginMenu;
};

} // namespace Velmora
