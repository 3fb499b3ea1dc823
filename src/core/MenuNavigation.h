#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace Engine {
class GameObject;
}

namespace Velmora {

// What model code asks of the menus: the menu framework installs itself when the library loads.
// With none installed there are no menus: nothing is open, nothing opens, and asking is harmless.
class MenuNavigation {
public:
    struct Menus {
        std::function<void()> closeAll;
        std::function<bool(std::string_view type, bool playSound)> open;
        std::function<bool(std::string_view type)> openOnceErrorBoxDismissed;
        std::function<void(std::string_view type)> close;
        std::function<bool()> errorBoxOrMenuChangePending;
        std::function<void()> openMainMenu;
        std::function<Engine::GameObject*()> mainMenuObject;
        std::function<void(bool)> enableTopBanner;
        std::function<void(bool)> enableSimpleModeButtons;
        std::function<void(bool)> showEditModeSideBar;
        std::function<bool(const std::string& text, std::function<void()> accepted,
                           std::function<void()> refused)>
            showAgreement;
        std::function<void()> openLastMenu;
    };

    static void CloseAllMenus();
    // Opens the menu of that registered class ("Velmora.WebLoginMenu"), inactive ones included;
    // false when the scene has none.
    static bool Open(std::string_view type, bool playSound = true);
    // As Open, but while an error box is up the menu opens once the learner has dismissed it.
    static bool OpenOnceErrorBoxDismissed(std::string_view type);
    static void Close(std::string_view type);
    // An error box is open, or a menu is closing to open the next one (which may be the box).
    static bool ErrorBoxOrMenuChangePending();
    // Opens the main menu over whatever is shown.
    static void OpenMainMenu();
    // The open menu goes back to the menu that opened it.
    static void OpenLastMenu();
    // The object the main menu sits on; empty without one.
    static Engine::GameObject* MainMenuObject();
    static void EnableTopBanner(bool enabled);
    static void EnableSimpleModeButtons(bool enabled);
    static void ShowEditModeSideBar(bool show);
    // Shows the user agreement `text`; accepting closes it, then `accepted` runs; refusing runs
    // `refused`. False when the scene has no agreement menu to accept it with.
    static bool ShowAgreement(const std::string& text, std::function<void()> accepted,
                              std::function<void()> refused);

    // Not a test's state: kept across the resets between tests, as type registrations are.
    static void Install(Menus menus);
};

} // namespace Velmora
