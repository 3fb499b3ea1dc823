#include "ui/EmailConfirmationMenu.h"

#include "core/Globals.h"
#include "core/SafeLocalize.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "online/AuthenticationInfo.h"
#include "online/CheckEmailConfirmationRequest.h"
#include "online/SessionManager.h"
#include "online/SignInChain.h"
#include "online/UpdateEmailAndResendConfirmationRequest.h"
#include "online/WebserverManager.h"
#include "ui/LocalizationHelper.h"

namespace Velmora {

ENGINE_REGISTER_TYPE(Velmora::EmailConfirmationMenu, Velmora::Menu, "Velmora.EmailConfirmationMenu") {
    type.Field("cancelButton", &EmailConfirmationMenu::cancelButton)
        .Field("updateAndSendButton", &EmailConfirmationMenu::updateAndSendButton)
        .Field("titleText", &EmailConfirmationMenu::titleText)
        .Field("instructionsText", &EmailConfirmationMenu::instructionsText)
        .Field("emailFeedbackText", &EmailConfirmationMenu::emailFeedbackText)
        .Field("emailInput", &EmailConfirmationMenu::emailInput)
        .Field("spinner", &EmailConfirmationMenu::spinner)
        .Field("mode", &EmailConfirmationMenu::mode);
}

namespace {

bool SignedIn() {
    return static_cast<bool>(Globals::authenticationInfo);
}

void ShowFeedback(Engine::Text* label, const std::string& text, Engine::Color color) {
    if (!label) return;
    label->gameObject().SetActive(true);
    label->color = color;
    label->SetText(text);
}

} // namespace

void EmailConfirmationMenu::Awake() {
    if (Engine::Button* cancel = cancelButton.Get())
        cancel->onClick.AddListener(*this, [] {
            if (SessionManager* session = Globals::sessionManager.Get()) session->Logout(true);
        });
    if (Engine::Button* update = updateAndSendButton.Get())
        update->onClick.AddListener(*this, [this] {
            if (const Engine::InputField* field = emailInput.Get()) UpdateEmail(field->text());
        });
    Menu::Awake();
}

void EmailConfirmationMenu::OnEnable() {
    Menu::OnEnable();
    WaitForConfirmation();
}

void EmailConfirmationMenu::open(bool playSound) {
    Menu::open(playSound);
    if (isOpen) WaitForConfirmation();
}

void EmailConfirmationMenu::WaitForConfirmation() {
    if (!SignedIn()) return;
    SetModeStandard(Globals::authenticationInfo->email);
    // One routine at a time: it keeps going until the menu closes.
    if (!polling.IsRunning()) polling = StartCoroutine(PollConfirmation());
}

void EmailConfirmationMenu::SetMode(Mode newMode, std::string_view variant, const std::string& email) {
    mode = newMode;
    if (Engine::Text* label = instructionsText.Get())
        label->SetText(LocalizationHelper::GetParameterizedTranslation(
            "Menus/EmailConfirmation/Body/" + std::string(variant), {{"EMAIL", email}}));
    if (Engine::Text* label = titleText.Get())
        label->SetText(SafeLocalize::Localize("Menus/EmailConfirmation/Title/" + std::string(variant)));
    if (Engine::GameObject* busy = spinner.Get()) busy->SetActive(newMode == Mode::Standard);
    // A bounced address is typed afresh.
    if (Engine::InputField* field = emailInput.Get()) field->SetText(newMode == Mode::Standard ? email : "");
}

void EmailConfirmationMenu::SetModeStandard(const std::string& email) {
    SetMode(Mode::Standard, "Standard", email);
}

void EmailConfirmationMenu::SetModeBouncyEmail(const std::string& email) {
    SetMode(Mode::BouncyEmail, "Bounced", email);
}

// Ends once the menu has closed (its object stays active) or its object is deactivated.
Engine::Routine EmailConfirmationMenu::PollConfirmation() {
    while (isOpen && gameObject().activeInHierarchy()) {
        co_await Engine::WaitForSeconds(PollSeconds);
        if (!isOpen || !gameObject().activeInHierarchy()) break;
        const WebserverManager* manager = Globals::webserverManager.Get();
        if (!manager) continue;
        Engine::Ref<EmailConfirmationMenu> self = this;
        WebserverManager::RunWebRequest(std::make_shared<CheckEmailConfirmationRequest>(
            manager->ApiCallBaseUrl(), [self](bool confirmed, bool bouncy) {
                if (EmailConfirmationMenu* menu = self.Get()) menu->OnConfirmationChecked(confirmed, bouncy);
            }));
    }
}

void EmailConfirmationMenu::OnConfirmationChecked(bool emailConfirmed, bool emailBouncy) {
    // A reply that arrives after sign-out, or after the menu closed, changes nothing.
    if (!SignedIn() || !isOpen) return;
    if (emailConfirmed) {
        close(true);
        Globals::authenticationInfo->confirmedEmail = true;
        SignInChain::ContinueAfterEula();
    }
    if (!SignedIn()) return;
    const std::string email = Globals::authenticationInfo->email;
    if (emailBouncy && mode == Mode::Standard)
        SetModeBouncyEmail(email);
    else if (!emailBouncy && mode == Mode::BouncyEmail)
        SetModeStandard(email);
}

void EmailConfirmationMenu::UpdateEmail(const std::string& newEmail) {
    const WebserverManager* manager = Globals::webserverManager.Get();
    if (!manager) {
        Engine::Log::Error(
            "EmailConfirmationMenu::UpdateEmail::No web server manager; can't update the address.");
        return;
    }
    ShowFeedback(emailFeedbackText.Get(), SafeLocalize::Localize("Menus/EmailConfirmation/UpdatingEmail"),
                 Engine::Color{0.352f, 0.85f, 0.352f, 1.f});
    Engine::Ref<EmailConfirmationMenu> self = this;
    WebserverManager::RunWebRequest(UpdateEmailAndResendConfirmationRequest::Create(
        manager->ApiCallBaseUrl(), newEmail,
        [self, newEmail](const UpdateEmailAndResendConfirmationRequest::ResponseDto& reply) {
            if (EmailConfirmationMenu* menu = self.Get())
                menu->OnEmailUpdated(newEmail, reply.successful, reply.email_changed, reply.message);
        }));
}

void EmailConfirmationMenu::OnEmailUpdated(const std::string& newEmail, bool successful, bool emailChanged,
                                           const std::string& message) {
    if (!SignedIn()) return;
    Engine::Text* feedback = emailFeedbackText.Get();
    if (!successful) {
        ShowFeedback(
            feedback,
            LocalizationHelper::GetParameterizedTranslation("Menus/EmailConfirmation/EmailInputInvalid",
                                                            {{"email", newEmail}, {"message", message}}),
            Engine::Color{1.f, 0.f, 0.f, 1.f});
        return;
    }
    if (feedback) feedback->gameObject().SetActive(false);
    Globals::authenticationInfo->email = newEmail;
    if (mode == Mode::Standard || emailChanged) SetModeStandard(newEmail);
}

} // namespace Velmora
