// The message boxes every part of the system opens through Menu's static operations.

#include "core/Notices.h"
#include "core/SafeLocalize.h"
#include "core/SessionActions.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "ui/BoxWidgets.h"
#include "ui/ConfirmDialogBox.h"
#include "ui/CopyableTextfieldBox.h"
#include "ui/ErrorMenu.h"
#include "ui/Fader.h"
#include "ui/InputDialogBox.h"
#include "ui/Menu.h"
#include "ui/ProgressBarHUD.h"

namespace Velmora {

namespace {
// The boxes live on the main menu object or below it.
ErrorMenu* FindErrorMenu() {
    Engine::GameObject* menuObject = Engine::GameObject::Find("Main Menu");
    return menuObject ? menuObject->GetComponentInChildren<ErrorMenu>(true) : nullptr;
}

// An error must never sit behind a black screen.
void FadeInIfBlack() {
    Engine::GameObject* screen = Engine::GameObject::Find("GUI_FadeScreen");
    Fader* fader = screen ? screen->GetComponent<Fader>() : nullptr;
    if (fader && fader->isBlack) fader->StartFader(false, 3.f, nullptr, "");
}

bool StillClosing(const Menu& box) {
    return !box.isOpen && box.canvasUI && box.canvasUI->activeSelf();
}

// Opens `box` by itself, with `wayBack` as where going back leads. A box still playing its closing
// animation (asked again from its own button) reopens once that has ended: opened at once, the
// running close would hide it again.
void OpenAlone(Menu& box, Menu* wayBack) {
    if (StillClosing(box)) {
        box.openSubMenu(&box); // queues the box after its own close
        box.lastMenu = wayBack;
        return;
    }
    box.lastMenu = wayBack;
    box.open(true);
}

// Opens `box` as a sub-menu of the current menu. A box that is itself current never becomes its own
// sub-menu: shown, it was refilled in place; closing, it reopens and keeps its way back.
void OpenOver(Menu& box, Menu& current) {
    if (&current != &box) {
        current.openSubMenu(&box);
        return;
    }
    if (!box.isOpen) OpenAlone(box, box.lastMenu.Get());
}

void OpenBox(Menu& box) {
    if (Menu* current = Menu::currentlyOpen.Get())
        OpenOver(box, *current);
    else
        OpenAlone(box, nullptr);
}

// The menu behind an on-top box is current again once the box is dismissed.
void CloseOnTop(Engine::Ref<Menu> box, Engine::Ref<Menu> behind) {
    if (Menu* dismissed = box.Get()) dismissed->close(false);
    Menu* underneath = behind.Get();
    if (!underneath || !underneath->isOpen || Menu::currentlyOpen) return;
    Menu::SetCurrentlyOpen(underneath);
    underneath->UpdateCursorState();
}

constexpr std::string_view Where = "Menu::DisplayErrorMessage";

// The boxes answer the model's notices; they look themselves up in the scene on each call.
[[maybe_unused]] const bool installed = [] {
    Notices::Install(
        {&Menu::DisplayErrorMessage, &Menu::OpenConfirmBox, &Menu::OpenInputBox, &SafeLocalize::Localize});
    return true;
}();
} // namespace

void Menu::DisplayErrorMessage(const std::string& message, const std::string& heading, bool onTop) {
    FadeInIfBlack();
    Engine::Log::Info("Displaying Error Message " + message);
    ErrorMenu* box = FindErrorMenu();
    if (!box) {
        Engine::Log::Error(
            "Menu::DisplayErrorMessage::Could not find an ErrorMenu on the menu game object! Can "
            "not display error message.");
        return;
    }
    SessionActions::Log("error", message);

    Menu* current = currentlyOpen.Get();
    // Queued behind a closing menu counts as showing: a second error must not wipe the first.
    const bool showing = box->isOpen || (current && current->nextMenu.Get() == box);
    if (showing)
        box->AddMessage(message);
    else
        box->SetMessage(message, heading);

    if (!showing) {
        const Engine::Ref<Menu> self(box);
        if (current && (!onTop || current == box)) {
            BoxWidgets::Rebind(
                box->okButton.Get(),
                [self] {
                    if (Menu* dismissed = self.Get()) dismissed->openLastMenu();
                },
                Where, "okButton");
            OpenOver(*box, *current);
        } else {
            const Engine::Ref<Menu> behind(current);
            BoxWidgets::Rebind(
                box->okButton.Get(), [self, behind] { CloseOnTop(self, behind); }, Where, "okButton");
            OpenAlone(*box, box->lastMenu.Get());
        }
    }
    // A failure ends every task shown.
    ProgressBarHUD::ResetCount();
}

void Menu::OpenConfirmBox(const std::string& title, const std::string& message,
                          const std::string& okButtonLabel, const std::string& cancelButtonLabel,
                          std::function<void()> OkCallback, std::function<void()> CancelCallback) {
    ConfirmDialogBox* box = ConfirmDialogBox::instance.Get();
    if (!box) {
        Engine::Log::Error("Menu::OpenConfirmBox::No ConfirmDialogBox in the scene; can't ask \"" + title +
                           "\".");
        return;
    }
    box->Setup(title, message, okButtonLabel, cancelButtonLabel, std::move(OkCallback),
               std::move(CancelCallback));
    OpenBox(*box);
}

void Menu::OpenInputBox(const std::string& title, const std::string& message, const std::string& buttonLabel,
                        Engine::InputField::ContentType inputValidation,
                        std::function<void(std::string)> Callback) {
    InputDialogBox* box = InputDialogBox::instance.Get();
    if (!box) {
        Engine::Log::Error("Menu::OpenInputBox::No InputDialogBox in the scene; can't ask \"" + title +
                           "\".");
        return;
    }
    box->Setup(title, message, buttonLabel, inputValidation, std::move(Callback));
    OpenBox(*box);
}

void Menu::OpenCopyableTextfieldBox(const std::string& text) {
    CopyableTextfieldBox* box = CopyableTextfieldBox::instance.Get();
    if (!box) {
        Engine::Log::Error("Menu::OpenCopyableTextfieldBox::No CopyableTextfieldBox in the scene.");
        return;
    }
    box->Setup(text);
    OpenBox(*box);
}

} // namespace Velmora
