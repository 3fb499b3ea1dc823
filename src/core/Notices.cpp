#include "core/Notices.h"

#include "engine/core/Log.h"

#include <utility>

namespace Velmora {

namespace {
Notices::Boxes& Installed() {
    static Notices::Boxes boxes;
    return boxes;
}

void NotAsked(std::string_view where, const std::string& title) {
    Engine::Log::Error("Notices::" + std::string(where) + "::No message boxes; can't ask \"" + title + "\".");
}
} // namespace

void Notices::DisplayErrorMessage(const std::string& message, const std::string& heading, bool onTop) {
    if (Installed().error)
        Installed().error(message, heading, onTop);
    else
        Engine::Log::Info("Displaying Error Message " + message);
}

void Notices::DisplayErrorTerm(std::string_view term, const std::string& detail) {
    std::string message = Installed().translate ? Installed().translate(term) : std::string(term);
    if (!detail.empty()) message += " " + detail;
    DisplayErrorMessage(message, "Error");
}

void Notices::OpenConfirmBox(const std::string& title, const std::string& message,
                             const std::string& okButtonLabel, const std::string& cancelButtonLabel,
                             std::function<void()> OkCallback, std::function<void()> CancelCallback) {
    if (Installed().confirm)
        Installed().confirm(title, message, okButtonLabel, cancelButtonLabel, std::move(OkCallback),
                            std::move(CancelCallback));
    else
        NotAsked("OpenConfirmBox", title);
}

void Notices::OpenInputBox(const std::string& title, const std::string& message,
                           const std::string& buttonLabel, Engine::InputField::ContentType inputValidation,
                           std::function<void(std::string)> Callback) {
    if (Installed().input)
        Installed().input(title, message, buttonLabel, inputValidation, std::move(Callback));
    else
        NotAsked("OpenInputBox", title);
}

Notices::Boxes Notices::Install(Boxes boxes) {
    return std::exchange(Installed(), std::move(boxes));
}

} // namespace Velmora
