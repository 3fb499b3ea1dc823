#pragma once

#include "engine/core/Ref.h"
#include "ui/Menu.h"

#include <string>

namespace Engine {
class Button;
class GameObject;
class InputField;
class Text;
class Toggle;
} // namespace Engine

namespace Velmora {

// Shown whenever nobody is signed in: password sign-in, the remember-me choice, and the ways to
// registration, password reset and guest access.
class WebLoginMenu : public Menu {
private:
    bool _passwordInputFocused = false;

public:
    Engine::Ref<Engine::InputField> usernameInput;
    Engine::Ref<Engine::InputField> passwordInput;
    Engine::Ref<Engine::Toggle> rememberMeToggle;
    Engine::Ref<Engine::Button> loginButton;
    Engine::Ref<Engine::Button> registerButton;
    Engine::Ref<Engine::Button> forgotPasswordButton;
    Engine::Ref<Engine::Button> guestLoginButton;
    // Optional.
    Engine::Ref<Engine::Text> errorText;
    // Optional; shown only while the user name field is empty.
    Engine::Ref<Engine::GameObject> registerAsGuestButton;

    void Awake() override;
    void OnEnable() override;
    void Update() override;
    // Does nothing while a user is signed in.
    void open(bool playSound) override;

    void Login();
    void RegisterGuest();
    void RegisterGuestConfirm();

private:
    void ShowStatus(const std::string& text) const;
};

} // namespace Velmora
