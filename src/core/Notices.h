#pragma once

#include "engine/ui/InputField.h"

#include <functional>
#include <string>
#include <string_view>

namespace Velmora {

// The error, confirm and input boxes as model code asks for them: the menus install their boxes
// when the library loads. With none installed an error still reaches the information log and a
// question is logged as not asked.
class Notices {
public:
    using ErrorBox = std::function<void(const std::string& message, const std::string& heading, bool onTop)>;
    using ConfirmBox =
        std::function<void(const std::string& title, const std::string& message,
                           const std::string& okButtonLabel, const std::string& cancelButtonLabel,
                           std::function<void()> OkCallback, std::function<void()> CancelCallback)>;
    using Translate = std::function<std::string(std::string_view term)>;
    using InputBox = std::function<void(
        const std::string& title, const std::string& message, const std::string& buttonLabel,
        Engine::InputField::ContentType inputValidation, std::function<void(std::string)> Callback)>;
    struct Boxes {
        ErrorBox error;
        ConfirmBox confirm;
        InputBox input;
        Translate translate;
    };

    // `message` is shown as passed; `heading` is a localisation term or plain text.
    static void DisplayErrorMessage(const std::string& message, const std::string& heading = "Error",
                                    bool onTop = false);
    // The error box with the translation of `term`, followed by `detail` when there is one. Without
    // the menus the term stands as written.
    static void DisplayErrorTerm(std::string_view term, const std::string& detail = "");
    // Title, message and labels are localisation terms.
    static void OpenConfirmBox(const std::string& title, const std::string& message,
                               const std::string& okButtonLabel, const std::string& cancelButtonLabel,
                               std::function<void()> OkCallback, std::function<void()> CancelCallback);
    static void OpenInputBox(const std::string& title, const std::string& message,
                             const std::string& buttonLabel, Engine::InputField::ContentType inputValidation,
                             std::function<void(std::string)> Callback);

    // Not a test's state: kept across the resets between tests, as type registrations are. Returns
    // the boxes installed before.
    static Boxes Install(Boxes boxes);
};

} // namespace Velmora
