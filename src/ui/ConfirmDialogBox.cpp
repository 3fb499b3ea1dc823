/*
 * Fills a two-button box with localised texts and gives each button an action that leaves the box
 * before it runs the caller's callback. Setup only fills the box and does not open it; the box is
 * reached through `instance`, which Awake sets.
 */
#include "ui/ConfirmDialogBox.h"

#include "core/SafeLocalize.h"
#include "engine/core/StaticResets.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "ui/BoxWidgets.h"

namespace Velmora {

ENGINE_REGISTER_TYPE(Velmora::ConfirmDialogBox, Velmora::Menu, "Velmora.ConfirmDialogBox") {
    type.Field("titleText", &ConfirmDialogBox::titleText)
        .Field("messageText", &ConfirmDialogBox::messageText)
        .Field("buttonLabelText", &ConfirmDialogBox::buttonLabelText)
        .Field("cancelButtonLabelText", &ConfirmDialogBox::cancelButtonLabelText)
        .Field("okButton", &ConfirmDialogBox::okButton)
        .Field("cancelButton", &ConfirmDialogBox::cancelButton);
}

namespace {
Engine::StaticReset reset{[] { ConfirmDialogBox::instance = nullptr; }};
constexpr std::string_view Where = "ConfirmDialogBox::Setup";

// Goes back first, so that a callback opening another box finds the way back already taken.
std::function<void()> BackThen(Engine::Ref<Menu> box, std::function<void()> callback) {
    // The closure keeps a Ref and tests it at the click: if the box is gone by then, going back is
    // skipped and the callback still runs. An empty callback is allowed, and the button then only
    // goes back.
    return [box, callback = std::move(callback)] {
        if (Menu* menu = box.Get()) menu->openLastMenu();
        if (callback) callback();
    };
}
} // namespace

void ConfirmDialogBox::Awake() {
    // Set before the base class wakes, so code run from Menu::Awake already finds this box.
    instance = this;
    Menu::Awake();
}

void ConfirmDialogBox::Setup(const std::string& title, const std::string& message,
                             const std::string& okButtonLabel, const std::string& cancelButtonLabel,
                             std::function<void()> OkCallback, std::function<void()> CancelCallback) {
    BoxWidgets::SetLabel(titleText.Get(), SafeLocalize::Localize(title), Where, "titleText");
    BoxWidgets::SetLabel(messageText.Get(), SafeLocalize::Localize(message), Where, "messageText");
    BoxWidgets::SetLabel(buttonLabelText.Get(), SafeLocalize::Localize(okButtonLabel), Where,
                         "buttonLabelText");
    BoxWidgets::SetLabel(cancelButtonLabelText.Get(), SafeLocalize::Localize(cancelButtonLabel), Where,
                         "cancelButtonLabelText");
    const Engine::Ref<Menu> self(this);
    // Both callbacks are moved into the button actions here, so they must not be used further
    // down.
    BoxWidgets::Rebind(okButton.Get(), BackThen(self, std::move(OkCallback)), Where, "okButton");
    BoxWidgets::Rebind(cancelButton.Get(), BackThen(self, std::move(CancelCallback)), Where, "cancelButton");
}

} // namespace Velmora
