/*
 * Signs a user in by password or registers a guest, by building a web request and handing it to
 * WebserverManager. Awake wires the optional widgets to these actions, OnEnable fills in the
 * stored user name, and Update lets the Submit button start a sign-in from the password field.
 * Login returns before any outcome is handled here: the reply callback either shows the server's
 * message or passes the record to Globals::SignedIn and then closes the menu. Guest access first
 * goes through a confirmation box. Callbacks that outlast a call hold a Ref to the menu and test
 * it before use.
 */
#include "ui/WebLoginMenu.h"

#include "core/DevicePrefsHelper.h"
#include "core/Globals.h"
#include "core/SafeLocalize.h"
#include "core/SessionActions.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/TypeRegistry.h"
#include "engine/input/Input.h"
#include "engine/io/KeyValueStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "online/AuthenticateRequest.h"
#include "online/RegisterGuestRequest.h"
#include "online/SignInChain.h"
#include "online/WebserverManager.h"
#include "ui/SignedIn.h"

namespace Velmora {

ENGINE_REGISTER_TYPE(Velmora::WebLoginMenu, Velmora::Menu, "Velmora.WebLoginMenu") {
    type.Field("usernameInput", &WebLoginMenu::usernameInput)
        .Field("passwordInput", &WebLoginMenu::passwordInput)
        .Field("rememberMeToggle", &WebLoginMenu::rememberMeToggle)
        .Field("loginButton", &WebLoginMenu::loginButton)
        .Field("registerButton", &WebLoginMenu::registerButton)
        .Field("forgotPasswordButton", &WebLoginMenu::forgotPasswordButton)
        .Field("guestLoginButton", &WebLoginMenu::guestLoginButton)
        .Field("errorText", &WebLoginMenu::errorText)
        .Field("registerAsGuestButton", &WebLoginMenu::registerAsGuestButton)
        .Method("Login", &WebLoginMenu::Login)
        .Method("RegisterGuest", &WebLoginMenu::RegisterGuest)
        .Method("RegisterGuestConfirm", &WebLoginMenu::RegisterGuestConfirm);
}

// Each widget is tested before it is wired, so a scene that leaves one out loses only that action.
void WebLoginMenu::Awake() {
    Menu::Awake();
    if (Engine::Button* button = loginButton.Get()) button->onClick.AddListener(*this, [this] { Login(); });
    if (Engine::Button* button = guestLoginButton.Get())
        button->onClick.AddListener(*this, [this] { RegisterGuest(); });
    if (Engine::Button* button = registerButton.Get())
        button->onClick.AddListener(*this, [this] { openSubMenu("Velmora.RegisterAccountMenu"); });
    if (Engine::Button* button = forgotPasswordButton.Get())
        button->onClick.AddListener(*this, [this] { openSubMenu("Velmora.ForgotPasswordMenu"); });
    // Only switching off acts on stored data: it deletes the saved user name and the login token
    // at once, without waiting for a sign-in. Switching on stores nothing here; Login reads the
    // toggle and passes the choice along with the request.
    if (Engine::Toggle* toggle = rememberMeToggle.Get())
        toggle->onValueChanged.AddListener(*this, [](bool on) {
            SessionActions::Log("Toggle remember me", on ? "true" : "false");
            if (on) return;
            Engine::KeyValueStore::DeleteKey(DevicePrefsHelper::PrefUsername);
            Engine::KeyValueStore::DeleteKey(DevicePrefsHelper::PrefPersistentLoginToken);
        });
    // The guest offer follows the text on each change: typing the first letter hides it, and
    // clearing the field brings it back.
    if (Engine::InputField* field = usernameInput.Get())
        field->onValueChanged.AddListener(*this, [this](const std::string& name) {
            if (Engine::GameObject* offer = registerAsGuestButton.Get()) offer->SetActive(name.empty());
        });
}

// Runs on each enable, so the field is reset to the stored name and loses whatever was typed
// before the menu was disabled.
void WebLoginMenu::OnEnable() {
    Menu::OnEnable();
    if (Engine::InputField* field = usernameInput.Get())
        field->SetText(Engine::KeyValueStore::GetString(DevicePrefsHelper::PrefUsername));
}

void WebLoginMenu::open(bool playSound) {
    // A return to this menu queued before the sign-in finished (a closing confirmation box going
    // back) must not cover the menus the sign-in opens.
    if (SignedIn()) {
        Engine::Log::Info("WebLoginMenu::open::A user is signed in; the login menu stays closed.");
        return;
    }
    Menu::open(playSound);
}

void WebLoginMenu::Update() {
    Menu::Update();
    const Engine::InputField* password = passwordInput.Get();
    // The focus tested here is the one recorded at the end of the previous Update. A Submit press
    // therefore still counts when the field has already given up its focus in this frame, and a
    // press in the very frame that focus arrives does not. Refreshing the flag before this test
    // would change both cases.
    if (_passwordInputFocused && Engine::Input::GetButtonDown("Submit")) Login();
    _passwordInputFocused = password && password->isFocused();
}

void WebLoginMenu::ShowStatus(const std::string& text) const {
    if (Engine::Text* label = errorText.Get()) label->SetText(text);
}

// Needs the web server manager for the base address and the simulation id; without it nothing is
// sent and the fields keep their text. A missing name or password field is sent as an empty
// string, and a missing toggle counts as "don't remember".
void WebLoginMenu::Login() {
    const WebserverManager* manager = Globals::webserverManager.Get();
    if (!manager) {
        Engine::Log::Error("WebLoginMenu::Login::No web server manager; can't sign in.");
        return;
    }
    const Engine::Toggle* remember = rememberMeToggle.Get();
    const Engine::InputField* name = usernameInput.Get();
    Engine::InputField* password = passwordInput.Get();
    Engine::Ref<WebLoginMenu> self = this;
    auto request = AuthenticateRequest::Create(
        manager->ApiCallBaseUrl(), name ? name->text() : "", password ? password->text() : "",
        remember && remember->isOn(), manager->simulationID,
        [self](AuthenticateRequest& reply, const std::optional<AuthenticationResponseDto>& record) {
            // The menu may be gone by the time the reply comes, so the pointer is fetched here and
            // not captured. A successful sign-in is still completed without it; only the status
            // text and the closing are skipped.
            WebLoginMenu* menu = self.Get();
            // No record means the sign-in failed: the menu stays open with the server's message,
            // ready for another try.
            if (!record) {
                if (menu) menu->ShowStatus(reply.responseMessage);
                return;
            }
            if (menu) menu->ShowStatus("");
            // The user is signed in before the menu closes. From then on, open refuses to show
            // this menu again, whatever the closing sets off.
            Globals::SignedIn(*record);
            if (menu) menu->close(true);
        });
    WebserverManager::RunWebRequest(std::move(request));
    // The password is cleared only after its text has gone into the request; doing it earlier
    // would send an empty one. After a failed sign-in the user has to type it again, while the
    // name stays.
    if (password) password->SetText("");
    ShowStatus(SafeLocalize::Localize("Menus/Login/Logging in"));
}

// Sends nothing itself: the request goes out only if the box is confirmed. The last argument is
// the cancel action, and there is none, so cancelling registers nobody.
void WebLoginMenu::RegisterGuest() {
    Engine::Ref<WebLoginMenu> self = this;
    OpenConfirmBox(
        "ConfirmBox/Are You Sure Title", "ConfirmBox/Guest Access Limitations",
        "ConfirmBox/Register As Guest", "ConfirmBox/Cancel Label",
        [self] {
            // The box can be answered after the menu is gone; the registration is then dropped.
            if (WebLoginMenu* menu = self.Get()) menu->RegisterGuestConfirm();
        },
        nullptr);
}

// Takes no callback for the reply, unlike Login, so this menu neither shows a status for the
// registration nor closes itself here.
void WebLoginMenu::RegisterGuestConfirm() {
    const WebserverManager* manager = Globals::webserverManager.Get();
    if (!manager) {
        Engine::Log::Error("WebLoginMenu::RegisterGuestConfirm::No web server manager; can't register.");
        return;
    }
    WebserverManager::RunWebRequest(
        RegisterGuestRequest::Create(manager->ApiCallBaseUrl(), manager->simulationID));
}

} // namespace Velmora
