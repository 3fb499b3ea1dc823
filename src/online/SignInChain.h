#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace Velmora {

// What follows a sign-in: the user is recorded, the user agreement is checked (and accepted), the
// e-mail address is confirmed, then the first-time setup or the main menu follows. Also the start-up
// sign-in with the token remembered on the device.
class SignInChain {
public:
    static constexpr std::string_view LoginMenuType = "Velmora.WebLoginMenu";
    static constexpr std::string_view EmailConfirmationMenuType = "Velmora.EmailConfirmationMenu";

    // The last step, set by the registry: the first-time setup or the main menu.
    inline static std::function<void()> firstTimeSetup;

    // Signs in with the remembered token when both the user name and the token are stored; otherwise,
    // and when the token is refused, opens the login menu. The stored keys are kept either way.
    static void SignInWithStoredToken();
    // After the session is recorded: the agreement check, then the rest of the chain.
    static void CheckEula();
    // The step after the agreement: the e-mail confirmation, else the first-time setup.
    static void ContinueAfterEula();
    // Opens the login menu; while an error box is up, once the learner has dismissed it.
    static void OpenLoginMenu();
    // A new account is signed in: the login menu behind the registration closes.
    static void CloseLoginMenu();
    // An error box is open, or a menu is closing to open the next one (which may be the box).
    static bool ErrorBoxOrMenuChangePending();

private:
    static void ShowEula(const std::string& latest, const std::string& content);
};

} // namespace Velmora
