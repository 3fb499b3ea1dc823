#pragma once

#include "engine/core/Ref.h"
#include "ui/Menu.h"

#include <memory>
#include <string>

namespace Engine {
class Text;
}

namespace Velmora {

class ForgotPasswordRequest;

// Asks the service to mail a password reset; shows the service's answer and stays open.
class ForgotPasswordMenu : public Menu {
public:
    std::string email;
    Engine::Ref<Engine::Text> feedbackText;

    void SetEmail(std::string e) { email = std::move(e); }
    void ClearEmail() { email.clear(); }
    void SubmitPasswordReset();
    void SendEmail();
    bool ValidateEmail(const std::string& e);
    // Shows the answer of the request once one has come.
    void Update() override;

    const std::shared_ptr<ForgotPasswordRequest>& request() const { return forgotPasswordRequest; }

private:
    void ShowFeedback(const std::string& text) const;

    std::shared_ptr<ForgotPasswordRequest> forgotPasswordRequest;
};

} // namespace Velmora
