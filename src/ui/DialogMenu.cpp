/*
 * Runs a conversation's panel from opening to closing and passes each chosen option through to its
 * response. At static initialization it installs callbacks through which characters reach the menu
 * without holding a pointer to it. Opening settles the character's selected class and then hands
 * the character to the populator, which builds the buttons. A click comes back through
 * UseDialogOption and FireResponse, which may close the menu. The character in requesting and the
 * static openDialog are the state these steps share.
 */
#include "ui/DialogMenu.h"

#include "conversation/DialogOption.h"
#include "conversation/SpeechBubbleController.h"
#include "core/DialogMenus.h"
#include "core/Globals.h"
#include "core/UserSettings.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/TypeRegistry.h"
#include "scenario/Response.h"
#include "scenario/Scenario.h"
#include "ui/ChatHUD.h"
#include "ui/DialogMenuPopulator.h"
#include "world/Conversationalist.h"

namespace Velmora {

using Engine::Log;

ENGINE_REGISTER_TYPE(Velmora::DialogMenu, Velmora::Menu, "Velmora.DialogMenu") {
    type.Field("requesting", &DialogMenu::requesting)
        .Field("dialogMenuPopulator", &DialogMenu::dialogMenuPopulator)
        .Method("CloseDialog", &DialogMenu::CloseDialog);
}

namespace {
constexpr const char* CloseDialogCode = "close_dialog";

DialogMenu* MenuOnRoot() {
    Engine::GameObject* root = Globals::MenuObject.Get();
    return root ? root->GetComponentInChildren<DialogMenu>(true) : nullptr;
}

// Characters open, close and refresh the menu on the registry's menu root.
[[maybe_unused]] const bool installed = [] {
    // Runs before main, when no menu need exist yet, so each callback looks the menu up at the
    // moment it is called.
    DialogMenus::Install({
        .open =
            [](Conversationalist& character) {
                DialogMenu* menu = MenuOnRoot();
                if (!menu) return false;
                // The old conversation must close before requesting changes, because close tells
                // the character in requesting that its conversation ended.
                if (menu->isOpen) menu->close(true, false);
                menu->requesting = &character;
                menu->open(true);
                // True means that a menu was found and asked to open.
                return true;
            },
        .close =
            [](bool playSound) {
                if (DialogMenu* menu = DialogMenu::openDialog.Get(); menu && menu->isOpen)
                    menu->close(playSound, false);
            },
        .requesting =
            [] {
                DialogMenu* menu = DialogMenu::openDialog.Get();
                return menu && menu->isOpen ? menu->requesting.Get() : nullptr;
            },
        .refresh =
            [] {
                if (DialogMenuPopulator* populator = DialogMenuPopulator::instance.Get())
                    populator->RefreshLater();
            },
    });
    return true;
}();
} // namespace

void DialogMenu::Awake() {
    Menu::Awake();
    displayMobileUIIcons = true;
    // A populator already assigned through the registered field wins; the canvas is searched only
    // when there is none.
    if (!dialogMenuPopulator)
        if (Engine::GameObject* canvas = canvasUI.Get())
            dialogMenuPopulator = canvas->GetComponentInChildren<DialogMenuPopulator>(true);
    if (!dialogMenuPopulator) Log::Error("DialogMenu::Awake::No DialogMenuPopulator found on the canvas.");
}

void DialogMenu::Start() {
    Menu::Start();
    heading.text = "Dialog";
}

void DialogMenu::open(bool playSound) {
    (void)playSound;
    Conversationalist* character = requesting.Get();
    if (!character) {
        Log::Error("DialogMenu::open::No character to talk to.");
        return;
    }
    if (character->IsDead()) {
        Log::Info("DialogMenu::open::Tried to open dialog menu for a dead NPC " + character->npcID);
        return;
    }
    if (SpeechBubbleController* bubble = character->npcText.Get()) bubble->SetInteracting(true);
    // A class kept from an earlier conversation stays selected. Otherwise the first one is taken,
    // so classes "Greeting" and "Trade" give "Greeting", and a character without classes gets
    // AllText.
    if (character->selectedClass.empty()) {
        if (character->allDialogClasses.empty()) {
            Log::Info("DialogMenu::Open::There are no dialog options to display.");
            character->selectedClass = AllText;
        } else {
            character->selectedClass = character->allDialogClasses.front();
        }
    }
    openDialog = this;
    // Must come before SetConversationalist, since the populator builds no options while isOpen is
    // false.
    Menu::open(true);
    DialogMenuPopulator* populator = dialogMenuPopulator.Get();
    if (!canvasUI || !populator) {
        Log::Error("DialogMenu::open::No canvas or populator to show the options on.");
        return;
    }
    // Enabling comes first because the populator's OnEnable empties the tab maps that
    // SetConversationalist fills.
    populator->SetEnabled(true);
    populator->SetConversationalist(character, this);
}

void DialogMenu::close(bool playSound, bool immediately) {
    // Cleared first, so a close requested through the callbacks while this one runs finds no open
    // menu and does nothing.
    openDialog = nullptr;
    // Read before the base class closes the menu, so that closing an already closed menu does not
    // end the conversation a second time.
    const bool wasOpen = isOpen;
    Menu::close(playSound, immediately);
    if (Conversationalist* character = requesting.Get(); character && wasOpen) character->closeConversation();
}

void DialogMenu::CloseDialog() {
    close(true, false);
    // close leaves requesting set, so the character can still be reached here.
    if (Conversationalist* character = requesting.Get())
        if (SpeechBubbleController* bubble = character->npcText.Get()) bubble->SetInteracting(false);
}

// Changes the selection only; the populator's SelectTab also rebuilds the buttons.
void DialogMenu::SelectDialogClass(const std::string& dialogClass) {
    if (Conversationalist* character = requesting.Get()) character->selectedClass = dialogClass;
}

void DialogMenu::UseDialogOption(DialogOption& currentQ) {
    Conversationalist* character = requesting.Get();
    if (!character) return;
    currentQ.Say(*character);
    // The response is selected after the option has been said, and the false makes FireResponse
    // fire it.
    FireResponse(currentQ.SelectResponse(), currentQ, false);
}

void DialogMenu::FireResponse(Response* r, DialogOption& currentQ, bool preFired) {
    if (!r) {
        // Creating the missing response belongs to the scenario editor's forms.
        Log::Info("DialogMenu::FireResponse::Null response for " + currentQ.id);
        return;
    }
    Conversationalist* character = requesting.Get();
    if (Scenario* scenario = Globals::scenario.Get(); scenario && character)
        scenario->NotifyEvents(character->id + "." + currentQ.id + "." + r->id);
    if (!preFired) r->Fire(currentQ.text);
    if (Response::HasEventCode(r->eventCodes, CloseDialogCode)) CloseDialog();
    if (ChatHUD* chat = Globals::chat.Get()) chat->ChatMessage(UserSettings::playerName, currentQ.text);
    DoSpecificActions(currentQ, r);
}

void DialogMenu::DoSpecificActions(DialogOption& currentQ, Response* r) {
    (void)currentQ;
    (void)r;
}

std::array<float, 3> DialogMenu::CountOptions(const std::string& dialogClass) const {
    std::array<float, 3> counts{0, 0, 0};
    const Conversationalist* character = requesting.Get();
    if (!character) return counts;
    for (const std::shared_ptr<DialogOption>& option : character->allDialogOptions) {
        if (dialogClass != "any" && option->dialogClass != dialogClass) continue;
        ++counts[0];
        // An option without a dependency counts as available. Three options, one with an unmet
        // condition and two used, give {3, 2, 2}.
        if (!option->dependency || option->dependency->isSatisfied()) ++counts[1];
        if (option->used) ++counts[2];
    }
    return counts;
}

} // namespace Velmora
