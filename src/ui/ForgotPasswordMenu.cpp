#include "ui/ForgotPasswordMenu.h"

#include "core/Globals.h"
#include "core/SessionActions.h"
#include "engine/core/Log.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ui/Text.h"
#include "online/ForgotPasswordRequest.h"
#include "online/WebserverManager.h"
#include "ui/EmailAddressPattern.h"

namespace Velmora {

ENGINE_REGISTER_TYPE(Velmora::ForgotPasswordMenu, Velmora::Menu, "Velmora.ForgotPasswordMenu") {
    type.Field("email", &ForgotPasswordMenu::email)
        .Field("feedbackText", &ForgotPasswordMenu::feedbackText)
        .Method("SetEmail", &ForgotPasswordMenu::SetEmail)
        .Method("ClearEmail", &ForgotPasswordMenu::ClearEmail)
        .Method("SubmitPasswordReset", &ForgotPasswordMenu::SubmitPasswordReset)
        .Method("SendEmail", &ForgotPasswordMenu::SendEmail);
}

void ForgotPasswordMenu::SubmitPasswordReset() {
    forgotPasswordRequest.reset();
    ShowFeedback("Submitting...");
    if (!ValidateEmail(email)) return;
    SessionActions::Log("Requesting Password Reset", email);
    SendEmail();
}

void ForgotPasswordMenu::SendEmail() {
    forgotPasswordRequest.reset();
    if (!ValidateEmail(email)) return;
    WebserverManager* webserver = Globals::webserverManager.Get();
    if (!webserver) {
        Engine::Log::Error("ForgotPasswordMenu::SendEmail no web server manager");
        return;
    }
    forgotPasswordRequest = ForgotPasswordRequest::Create(webserver->ApiCallBaseUrl(), email);
    WebserverManager::RunWebRequest(forgotPasswordRequest);
    ShowFeedback("Requesting password reset...");
}

bool ForgotPasswordMenu::ValidateEmail(const std::string& e) {
    Engine::Log::Info("Testing [[" + email + "]]");
    if (EmailAddressPattern::Matches(e)) return true;
    ShowFeedback("You must enter a valid email address.");
    return false;
}

void ForgotPasswordMenu::Update() {
    if (forgotPasswordRequest && forgotPasswordRequest->status != 0)
        ShowFeedback(forgotPasswordRequest->responseMessage);
}

void ForgotPasswordMenu::ShowFeedback(const std::string& text) const {
    if (Engine::Text* label = feedbackText.Get()) {
        if (label->text == text) return;
        label->richText = false;
        label->SetText(text);
    }
}

} // namespace Velmora
