/*
 * Checks the details entered for a new account, sends them to the web server and shows a refusal
 * in the menu. RegisterAccount clears the last attempt, has ValidateUser pick a message for the
 * first fault, keeps the caller's callback and runs the request; the answer comes back later
 * through OnRegistrationResponse. Messages pass through SetFeedback, which keeps the text and
 * shows it on the label.
 */
#include "ui/RegisterAccountMenu.h"

#include "core/Globals.h"
#include "core/SessionEvents.h"
#include "engine/core/Log.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "online/RegisterPlayerRequest.h"
#include "online/WebserverManager.h"
#include "ui/EmailAddressPattern.h"

#include <algorithm>

namespace Velmora {

ENGINE_REGISTER_TYPE(Velmora::RegisterAccountMenu, Velmora::Menu, "Velmora.RegisterAccountMenu") {
    type.Field("feedbackText", &RegisterAccountMenu::feedbackText)
        .Field("usernameInput", &RegisterAccountMenu::usernameInput)
        .Field("emailInput", &RegisterAccountMenu::emailInput)
        .Field("passwordInput", &RegisterAccountMenu::passwordInput)
        .Field("repasswordInput", &RegisterAccountMenu::repasswordInput)
        .Method("SetUsername", &RegisterAccountMenu::SetUsername)
        .Method("SetPassword", &RegisterAccountMenu::SetPassword)
        .Method("SetRepassword", &RegisterAccountMenu::SetRepassword)
        .Method("SetEmail", &RegisterAccountMenu::SetEmail)
        .Method("SetFirstName", &RegisterAccountMenu::SetFirstName)
        .Method("SetLastName", &RegisterAccountMenu::SetLastName)
        .Method("RegisterAccount",
                static_cast<void (RegisterAccountMenu::*)()>(&RegisterAccountMenu::RegisterAccount))
        .Method("ClearUserDetails", &RegisterAccountMenu::ClearUserDetails);
}

namespace {

// The message in ValidateUser spells this number out, so the two change together.
constexpr std::size_t MinPasswordLength = 5;

bool IsNameCharacter(char c) {
    // ASCII only: a space, an apostrophe or an accented letter is refused.
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '-';
}

bool IsPlainName(const std::string& value) {
    // True for an empty text, which is why ValidateUser tests for empty fields first.
    return std::all_of(value.begin(), value.end(), IsNameCharacter);
}

// Characters, not bytes: a byte that continues a UTF-8 sequence does not count.
std::size_t CharacterCount(const std::string& text) {
    // The top two bits of a continuation byte are 10. "é" is the bytes C3 A9: C3 counts and A9
    // does not, so five such letters take ten bytes but count as 5.
    return static_cast<std::size_t>(std::count_if(
        text.begin(), text.end(), [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }));
}

} // namespace

void RegisterAccountMenu::OnEnable() {
    Menu::OnEnable();
    SessionEvents::storedCredentialsCleared.Subscribe(*this, [this] { ClearUserDetails(); });
}

void RegisterAccountMenu::RegisterAccount(OnRegister callback) {
    // The last request and its message go before the checks, so a refused form shows only its own
    // message.
    registerPlayerRequest.reset();
    SetFeedback("");
    if (!ValidateUser(username, firstName, lastName, email, password, repassword)) {
        Engine::Log::Info("New player details did not validate! " + feedback);
        return;
    }
    // Kept only once the checks pass, and before the request runs, because OnRegistrationResponse
    // calls it from the member.
    onRegisterCallback = std::move(callback);
    WebserverManager* webserver = Globals::webserverManager.Get();
    if (!webserver) {
        Engine::Log::Error("RegisterAccountMenu::RegisterAccount no web server manager");
        return;
    }
    // The answer can come after the menu is gone; the Ref then gives null and the answer is
    // dropped.
    Engine::Ref<RegisterAccountMenu> self(this);
    registerPlayerRequest = RegisterPlayerRequest::Create(
        webserver->ApiCallBaseUrl(), username, firstName, lastName, email, password, webserver->simulationID,
        [self](std::int64_t status, const std::string& responseMessage) {
            if (RegisterAccountMenu* menu = self.Get()) menu->OnRegistrationResponse(status, responseMessage);
        });
    WebserverManager::RunWebRequest(registerPlayerRequest);
}

bool RegisterAccountMenu::ValidateUser(const std::string& uName, const std::string& fName,
                                       const std::string& lName, const std::string& e,
                                       const std::string& pass1, const std::string& pass2) {
    // The first fault found wins, so the order sets what the user sees: with both names filled in,
    // the username "a b" and a bad email address give the email message, and the character rule
    // shows on the next try.
    const char* failure = nullptr;
    if (uName.empty())
        failure = "You must enter a username.";
    else if (fName.empty())
        failure = "You must enter a first name";
    else if (lName.empty())
        failure = "You must enter a last name";
    else if (!EmailAddressPattern::Matches(e))
        failure = "You must enter a valid email address.";
    else if (!IsPlainName(uName))
        failure = "Your username can only have alphanumeric characters and dashes.";
    else if (!IsPlainName(fName))
        failure = "Your first name can only have alphanumeric characters and dashes";
    else if (!IsPlainName(lName))
        failure = "Your last name can only have alphanumeric characters and dashes";
    else if (CharacterCount(pass1) < MinPasswordLength)
        failure = "Your password must be at least 5 characters.";
    else if (pass1 != pass2)
        failure = "Your two passwords do not match.";
    if (!failure) return true;
    SetFeedback(failure);
    return false;
}

void RegisterAccountMenu::SetFeedback(std::string f) {
    feedback = std::move(f);
    if (Engine::Text* label = feedbackText.Get()) {
        // The text can come from the server's answer, so markup in it is shown as plain
        // characters.
        label->richText = false;
        label->SetText(feedback);
    }
}

void RegisterAccountMenu::ClearUserDetails() {
    username.clear();
    email.clear();
    password.clear();
    repassword.clear();
    // Emptied without notifying, so that the inputs' change listeners do not run while the form is
    // being cleared.
    for (const auto* field : {&usernameInput, &emailInput, &passwordInput, &repasswordInput})
        if (Engine::InputField* input = field->Get()) input->SetTextWithoutNotify("");
    SetFeedback("");
    registerPlayerRequest.reset();
}

void RegisterAccountMenu::OnRegistrationResponse(std::int64_t status, const std::string& responseMessage) {
    Engine::Log::Info("Register request returned with " + std::to_string(status));
    // Only a created account signs anyone in; any other status, a 2xx too, is a failure.
    if (status == 201) {
        // Runs before the menu closes; having no callback is allowed.
        if (onRegisterCallback) onRegisterCallback();
        close(true);
    } else {
        // The menu stays open with the details as entered, so the user can correct them and try
        // again.
        SetFeedback(responseMessage);
    }
}

} // namespace Velmora
