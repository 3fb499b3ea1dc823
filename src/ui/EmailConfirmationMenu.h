#pragma once

#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "ui/Menu.h"

#include <string>
#include <string_view>

namespace Engine {
class Button;
class GameObject;
class InputField;
class Text;
} // namespace Engine

namespace Velmora {

class UpdateEmailAndResendConfirmationRequest;

// Waits for the signed-in user to confirm their address, polling the service, and lets them correct
// an address the service could not deliver to.
class EmailConfirmationMenu : public Menu {
public:
    enum class Mode { Standard = 0, BouncyEmail = 1 };

    static constexpr std::string_view BUG_REPORT_LINK_ID = "bug_report";
    static constexpr float PollSeconds = 5.f;

    Engine::Ref<Engine::Button> cancelButton;
    Engine::Ref<Engine::Button> updateAndSendButton;
    Engine::Ref<Engine::Text> titleText;
    Engine::Ref<Engine::Text> instructionsText;
    Engine::Ref<Engine::Text> emailFeedbackText;
    Engine::Ref<Engine::InputField> emailInput;
    Engine::Ref<Engine::GameObject> spinner;
    Mode mode = Mode::Standard;

    void Awake() override;
    void OnEnable() override;
    // The menu object stays active while the menu is closed, so opening shows the address and
    // starts the polling too.
    void open(bool playSound) override;

    void SetModeStandard(const std::string& email);
    void SetModeBouncyEmail(const std::string& email);
    void UpdateEmail(const std::string& newEmail);
    // The reply of one address check.
    void OnConfirmationChecked(bool emailConfirmed, bool emailBouncy);

private:
    // Shows the signed-in address and polls while the menu is open; nothing while nobody is signed in.
    void WaitForConfirmation();
    Engine::Routine PollConfirmation();
    void OnEmailUpdated(const std::string& newEmail, bool successful, bool emailChanged,
                        const std::string& message);
    void SetMode(Mode newMode, std::string_view variant, const std::string& email);

    Engine::Coroutine polling;
};

} // namespace Velmora
