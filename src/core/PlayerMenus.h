#pragma once

#include <functional>

namespace Engine {
class GameObject;
}

namespace Velmora {

// What the player's avatar asks of the menus: the menu framework installs itself when the library
// loads. With none installed there are no menus to tell and no tutorial hints to show.
class PlayerMenus {
public:
    struct Menus {
        // The menus take the avatar as the player's object and their control settings initialise.
        std::function<void(Engine::GameObject& avatar)> avatarStarted;
        // The accessibility settings decide the tutorial mode; true when hints are to show.
        std::function<bool()> decideTutorialMode;
        // Every interactive object's tutorial hint, on or off.
        std::function<void(bool on)> showTutorialHints;
    };

    static void AvatarStarted(Engine::GameObject& avatar);
    static bool DecideTutorialMode();
    static void ShowTutorialHints(bool on);

    // Not a test's state: kept across the resets between tests, as type registrations are.
    static void Install(Menus menus);
};

} // namespace Velmora
