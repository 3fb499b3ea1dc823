#pragma once

#include "engine/core/Ref.h"
#include "ui/Menu.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace Engine {
class InputField;
class Text;
} // namespace Engine

namespace Velmora {

class RegisterPlayerRequest;

// Creates an account from the typed details and signs it in. Also filled and submitted by the hosting
// web page of the web build.
class RegisterAccountMenu : public Menu {
public:
    using OnRegister = std::function<void()>;

    Engine::Ref<Engine::Text> feedbackText;
    // Optional; the fields of the details that ClearUserDetails forgets, emptied on screen too.
    Engine::Ref<Engine::InputField> usernameInput;
    Engine::Ref<Engine::InputField> emailInput;
    Engine::Ref<Engine::InputField> passwordInput;
    Engine::Ref<Engine::InputField> repasswordInput;

    // A sign-out that forgets the remembered sign-in forgets the details typed here too.
    void OnEnable() override;

    void SetUsername(std::string u) { username = std::move(u); }
    void SetPassword(std::string p) { password = std::move(p); }
    void SetRepassword(std::string p) { repassword = std::move(p); }
    void SetEmail(std::string e) { email = std::move(e); }
    void SetFirstName(std::string n) { firstName = std::move(n); }
    void SetLastName(std::string n) { lastName = std::move(n); }

    void RegisterAccount() { RegisterAccount(nullptr); }
    // `callback` runs after a successful registration, before the menu closes.
    void RegisterAccount(OnRegister callback);
    // Shows the first failing check's message.
    bool ValidateUser(const std::string& uName, const std::string& fName, const std::string& lName,
                      const std::string& e, const std::string& pass1, const std::string& pass2);
    void SetFeedback(std::string f);
    // Forgets the account details and the request, on screen too; the first and last names stay.
    void ClearUserDetails();
    void OnRegistrationResponse(std::int64_t status, const std::string& responseMessage);

    const std::shared_ptr<RegisterPlayerRequest>& request() const { return registerPlayerRequest; }

protected:
    OnRegister onRegisterCallback;

private:
    std::string username;
    std::string email;
    std::string password;
    std::string repassword;
    std::string feedback;
    std::string firstName;
    std::string lastName;
    std::shared_ptr<RegisterPlayerRequest> registerPlayerRequest;
};

} // namespace Velmora
