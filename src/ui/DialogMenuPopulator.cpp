/*
 * Turns a character's dialogue classes and options into tabs and buttons, and keeps the unseen
 * badges and scroll positions up to date. SetConversationalist stores the character and menu
 * first, since every later step reads them, and then builds the tabs and the options. Selecting a
 * tab, clicking an option or a pending refresh leads back to SetupDialogOptions, which replaces
 * all the buttons. Each rebuild starts a delayed check that marks visible options as seen and
 * recounts the badges; scrolling runs the same check directly. The maps for counts, badges and
 * scroll positions are keyed by class name and emptied in OnEnable.
 */
#include "ui/DialogMenuPopulator.h"

#include "conversation/DialogOption.h"
#include "core/Globals.h"
#include "core/SafeLocalize.h"
#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "ui/DialogMenu.h"
#include "ui/DialogOptionButtonStorer.h"
#include "ui/SelectableColorModifier.h"
#include "world/Conversationalist.h"
#include "world/PlayerManager.h"

#include <cmath>
#include <utility>

namespace Velmora {

using Engine::Log;

ENGINE_REGISTER_TYPE(Velmora::DialogMenuPopulator, Velmora::MenuPopulator, "Velmora.DialogMenuPopulator") {
    type.Field("scrollRect", &DialogMenuPopulator::scrollRect)
        .Field("tabTemplate", &DialogMenuPopulator::tabTemplate)
        .Field("dialogOptionTemplate", &DialogMenuPopulator::dialogOptionTemplate)
        .Field("headingTabsTransform", &DialogMenuPopulator::headingTabsTransform)
        .Field("invisibleCloseButton", &DialogMenuPopulator::invisibleCloseButton)
        .Field("viewportTransform", &DialogMenuPopulator::viewportTransform)
        .Field("dialogOptionsTransform", &DialogMenuPopulator::dialogOptionsTransform)
        .Field("menuScript", &DialogMenuPopulator::menuScript);
}

namespace {
constexpr const char* CloseButtonName = "CloseButton";
constexpr const char* BlankSpaceName = "ExpandableBlankSpace";
constexpr const char* AddOptionButtonName = "AddDialogOptionButton";
constexpr float ScrollRestoreDelay = 0.3f;
constexpr float UsedLabelScale = 0.8f;

// Without a player manager the options are filtered for the role None.
Role::roles PlayerRole() {
    const PlayerManager* player = Globals::playerManager.Get();
    return player ? player->role : Role::roles::None;
}

// Returns null both when the path leads nowhere and when the object there has no text, so callers
// test a single result.
Engine::Text* Label(Engine::Transform& root, std::string_view path) {
    Engine::Transform* found = root.Find(path);
    return found ? found->gameObject().GetComponent<Engine::Text>() : nullptr;
}
} // namespace

void DialogMenuPopulator::Awake() {
    instance = this;
    if (!headingTabsTransform) {
        // The row may be a child of this object or a sibling beside it; the child is tried first.
        Engine::Transform* row = transform().Find("TabGroupLayout");
        if (!row && transform().parent()) row = transform().parent()->Find("TabGroupLayout");
        headingTabsTransform = row;
    }
    if (!headingTabsTransform)
        Log::Error("DialogMenuPopulator::Awake::No TabGroupLayout for the class tabs.");
    // Without a container of their own, the options become children of this object.
    if (!dialogOptionsTransform) dialogOptionsTransform = &transform();
    Engine::ScrollRect* scroll = scrollRect.Get();
    if (!scroll) {
        Log::Error("DialogMenuPopulator::Awake::No scroll view for the options.");
        return;
    }
    // Scrolling brings buttons into the viewport without a rebuild, so the seen check has to run
    // on scroll changes as well.
    scroll->onValueChanged.AddListener(*this, [this](Engine::Vector2) { UpdateSeenStatus(); });
}

void DialogMenuPopulator::OnEnable() {
    unseen.clear();
    notificationTransforms.clear();
    scrollValues.clear();
    MenuPopulator::OnEnable();
}

void DialogMenuPopulator::Update() {
    // The flag is reset before the rebuild starts, so a request made during the rebuild is kept
    // for the next update.
    if (std::exchange(refreshPending, false)) SetupDialogOptions();
    // Badges that UpdateNotifications found at zero are switched off here, not at the time of
    // counting.
    for (const Engine::Ref<Engine::GameObject>& badge : notificationsToDisable)
        if (Engine::GameObject* b = badge.Get()) b->SetActive(false);
    notificationsToDisable.clear();
}

void DialogMenuPopulator::SetConversationalist(Conversationalist* character, DialogMenu* menu) {
    requesting = character;
    menuScript = menu;
    // Removes the previous character's buttons even if SetupDialogOptions then returns early
    // because the menu is not open.
    DestroyOptionButtons();
    SetupTabs();
    SetupDialogOptions();
}

void DialogMenuPopulator::DestroyOptionButtons() {
    for (const auto& [optionId, button] : currentDialogOptions)
        if (Engine::GameObject* b = button.Get()) Engine::Object::Destroy(b);
    currentDialogOptions.clear();
}

void DialogMenuPopulator::SetupTabs() {
    Engine::Transform* row = headingTabsTransform.Get();
    Conversationalist* character = requesting.Get();
    if (!row || !character) return;
    // Counting down keeps the remaining indexes valid if a destroyed child leaves the row at once.
    // The close button, add button and blank space belong to the row and survive; everything else
    // is an old tab.
    for (int i = row->childCount() - 1; i >= 0; --i) {
        Engine::GameObject& child = row->GetChild(i)->gameObject();
        if (child.name == CloseButtonName || child.name == AddOptionButtonName) continue;
        if (child.name == BlankSpaceName) {
            expandableBlankSpace = &child;
            continue;
        }
        Engine::Object::Destroy(&child);
    }
    // The blank space takes part in the layout only when the character has no classes and
    // therefore no tabs.
    if (Engine::GameObject* blank = expandableBlankSpace.Get())
        if (auto* element = blank->GetComponent<Engine::LayoutElement>())
            element->SetIgnoreLayout(!character->allDialogClasses.empty());
    for (const std::string& dialogClass : character->allDialogClasses)
        AddTab(dialogClass);
    if (Engine::Transform* add = row->Find(AddOptionButtonName)) {
        add->SetAsLastSibling();
        // Adding options is the scenario editor's; outside edit mode the button is hidden.
        add->gameObject().SetActive(false);
    }
    // The scroll position is saved while the character and its selected class are still those on
    // screen.
    const auto closeAction = [this] {
        UpdateScrollbarValues();
        if (DialogMenu* menu = menuScript.Get()) menu->close(true, false);
    };
    if (Engine::Transform* close = row->Find(CloseButtonName)) {
        // New tabs are added to the row after the buttons that survived, so the close button is
        // moved to the end again, behind the add button.
        close->SetAsLastSibling();
        if (auto* button = close->gameObject().GetComponent<Engine::Button>()) {
            // This button outlives the tabs, and SetupTabs runs for every conversation. Without
            // the removal, one click would run a close action for each earlier setup.
            button->onClick.RemoveAllListeners();
            button->onClick.AddListener(*this, closeAction);
        }
    }
    if (Engine::Button* behind = invisibleCloseButton.Get()) {
        behind->onClick.RemoveAllListeners();
        behind->onClick.AddListener(*this, closeAction);
    }
}

void DialogMenuPopulator::AddTab(const std::string& dialogClass) {
    const Engine::GameObject* templ = tabTemplate.Get();
    Conversationalist* character = requesting.Get();
    if (!templ || !character) return;
    Engine::GameObject* tab = Engine::Object::Instantiate(*templ, headingTabsTransform.Get());
    tab->name = "Tab " + dialogClass;
    tab->SetActive(true);
    tab->transform().localScale = Engine::Vector3(1.f);
    // The highlight gets the type and property as strings, so renaming selectedClass or the
    // registered type also means changing them here; the compiler will not notice.
    if (auto* highlight = tab->GetComponent<SelectableColorModifier>()) {
        highlight->sourceTransform = &character->transform();
        highlight->scriptName = "Velmora.Conversationalist";
        highlight->nameOfProperty = "selectedClass";
        highlight->desiredString = dialogClass;
    }
    // The class name is captured by copy, as the reference parameter does not outlive this call.
    if (auto* button = tab->GetComponent<Engine::Button>())
        button->onClick.AddListener(*this, [this, dialogClass] { SelectTab(dialogClass); });
    if (Engine::Text* label = Label(tab->transform(), "TabHeading/Text")) {
        // Class "Trade" is looked up as "DialogClass/Trade"; an empty translation falls back to
        // the plain class name.
        const std::string translated = SafeLocalize::Localize("DialogClass/" + dialogClass);
        label->SetText(translated.empty() ? dialogClass : translated);
    }
    unseen.try_emplace(dialogClass, 0);
    if (Engine::Transform* badge = tab->transform().Find("TabHeading/IndicatorSpacer/Indicator"))
        notificationTransforms.try_emplace(dialogClass, &badge->gameObject());
    // Keeps a position already remembered for this class; only a new class starts at 1.
    scrollValues.try_emplace(dialogClass, 1.f);
}

void DialogMenuPopulator::SelectTab(std::string dialogClass) {
    // Must run before selectedClass changes, because the position is stored under the class
    // selected at that moment. Going from "Greeting" at 0.4 to "Trade" stores 0.4 for "Greeting"
    // and then looks up "Trade".
    UpdateScrollbarValues();
    DestroyOptionButtons();
    if (Conversationalist* character = requesting.Get()) character->selectedClass = dialogClass;
    SetupDialogOptions();
    const auto remembered = scrollValues.find(dialogClass);
    StartCoroutine(RestoreScroll(remembered == scrollValues.end() ? 1.f : remembered->second));
    StartCoroutine(UpdateSeenAfterTwoFrames());
}

Engine::Routine DialogMenuPopulator::RestoreScroll(float position) {
    co_await Engine::WaitForSeconds(ScrollRestoreDelay);
    if (Engine::ScrollRect* scroll = scrollRect.Get()) {
        // Only the vertical position is restored; the horizontal one is passed back as it stands.
        scroll->SetNormalizedPosition(Engine::Vector2(scroll->normalizedPosition().x, position));
    }
}

// Waits past the end of the current frame and of the next one before reading button positions, so
// buttons created in this frame are not judged at once.
Engine::Routine DialogMenuPopulator::UpdateSeenAfterTwoFrames() {
    co_await Engine::EndOfFrame();
    co_await Engine::NextFrame();
    co_await Engine::EndOfFrame();
    UpdateSeenStatus();
    // UpdateSeenStatus recounts only when an option was newly seen. This call refreshes the badges
    // in the other case too, for example when options appeared outside the viewport.
    UpdateNotifications();
}

void DialogMenuPopulator::SetupDialogOptions() {
    const DialogMenu* menu = menuScript.Get();
    Conversationalist* character = requesting.Get();
    // Also ends the rebuild after a click whose response closed the menu.
    if (!menu || !menu->isOpen || !character) return;
    // The shown buttons are children of the container: destroying its children destroys them.
    currentDialogOptions.clear();
    if (Engine::Transform* container = dialogOptionsTransform.Get())
        for (int i = container->childCount() - 1; i >= 0; --i)
            Engine::Object::Destroy(&container->GetChild(i)->gameObject());
    // Buttons follow the order of allDialogOptions; IsOffered decides by character, selected class
    // and player role.
    for (const std::shared_ptr<DialogOption>& option : character->allDialogOptions)
        if (option->IsOffered(*character, character->selectedClass, PlayerRole())) ShowOption(option);
    StartCoroutine(UpdateSeenAfterTwoFrames());
}

void DialogMenuPopulator::ShowOption(const std::shared_ptr<DialogOption>& option) {
    const Engine::GameObject* templ = dialogOptionTemplate.Get();
    Conversationalist* character = requesting.Get();
    if (!templ || !character) return;
    Engine::GameObject* button = Engine::Object::Instantiate(*templ, dialogOptionsTransform.Get());
    button->name = "Dialog Option " + option->id;
    button->SetActive(true);
    currentDialogOptions[option->id] = button;
    auto* storer = button->GetComponent<DialogOptionButtonStorer>();
    if (!storer) storer = button->AddComponent<DialogOptionButtonStorer>();
    // The seen check finds the option through this component, so a button without it would never
    // mark its option as seen.
    storer->dialogOption = option;
    if (auto* animator = button->GetComponent<Engine::Animator>()) animator->SetBool("Used", option->used);
    Engine::Text* label = Label(button->transform(), "ButtonText");
    if (label) {
        label->SetText(character->VariableSubstitution(option->text));
        // Rounded to a whole size: 20 becomes 16, and 24 becomes 19 from 19.2.
        if (option->used) label->fontSize = static_cast<int>(std::lround(label->fontSize * UsedLabelScale));
    }
    // Editing options and responses is the scenario editor's.
    for (const char* edit : {"EditButton", "EditResponseButton"})
        if (Engine::Transform* found = button->transform().Find(edit)) found->gameObject().SetActive(false);
    // The listener holds the option weakly, so a button does not keep a removed option alive.
    // Locking it for the click keeps the option valid while UseDialogOption works on it by
    // reference, even if its response changes the character's options.
    if (auto* click = button->GetComponent<Engine::Button>())
        click->onClick.AddListener(*this, [this, weak = std::weak_ptr<DialogOption>(option)] {
            const std::shared_ptr<DialogOption> said = weak.lock();
            DialogMenu* menu = menuScript.Get();
            if (!said || !menu) return;
            menu->UseDialogOption(*said);
            // Rebuilds at once, since saying an option can change which options are offered and
            // which are used.
            SetupDialogOptions();
        });
}

void DialogMenuPopulator::UpdateSeenStatus() {
    const Engine::Transform* container = dialogOptionsTransform.Get();
    const Engine::RectTransform* viewport = viewportTransform.Get();
    if (!container || !viewport) return;
    bool changed = false;
    for (int i = 0; i < container->childCount(); ++i) {
        Engine::GameObject& button = container->GetChild(i)->gameObject();
        const auto* storer = button.GetComponent<DialogOptionButtonStorer>();
        if (!storer) {
            Log::Info("DialogMenuPopulator::UpdateSeenStatus::No DialogOptionButtonStorer on the button "
                      "transform?");
            continue;
        }
        const std::shared_ptr<DialogOption> option = storer->dialogOption.lock();
        // Seen options are skipped, and nothing here resets the flag, so each option is marked at
        // most once.
        if (!option || option->seen) continue;
        const Engine::Vector3 at = button.transform().position();
        // Only the button's position is tested, not its whole rectangle, so a partly visible
        // button counts as seen if that point is inside.
        if (viewport->Contains(Engine::Vector2(at.x, at.y))) {
            option->seen = true;
            changed = true;
        }
    }
    if (changed) UpdateNotifications();
}

void DialogMenuPopulator::UpdateNotifications() {
    const DialogMenu* menu = menuScript.Get();
    const Conversationalist* character = requesting.Get();
    if (!menu || !menu->isOpen || !character) return;
    // Counts are set to zero rather than erased, so a class whose last unseen option was just seen
    // still reads 0 below.
    for (auto& [dialogClass, count] : unseen)
        count = 0;
    // Covers every class, not only the selected one, so tabs in the background show their counts
    // too. Two unseen "Trade" options put "2" on that tab's badge.
    for (const std::shared_ptr<DialogOption>& option : character->allDialogOptions)
        if (option->IsUnseen(*character, PlayerRole())) ++unseen[option->dialogClass];
    for (const auto& [dialogClass, badgeRef] : notificationTransforms) {
        Engine::GameObject* badge = badgeRef.Get();
        if (!badge) continue;
        const int count = unseen[dialogClass];
        if (count == 0) {
            notificationsToDisable.emplace_back(badge);
            continue;
        }
        badge->SetActive(true);
        if (Engine::Text* text = Label(badge->transform(), "Text")) text->SetText(std::to_string(count));
        if (auto* animator = badge->GetComponent<Engine::Animator>()) animator->SetTrigger("Pressed");
    }
}

void DialogMenuPopulator::UpdateScrollbarValues() {
    const Engine::ScrollRect* scroll = scrollRect.Get();
    const Conversationalist* character = requesting.Get();
    // Files the position under the class selected now, so callers must save before they change the
    // selection.
    if (scroll && character) scrollValues[character->selectedClass] = scroll->verticalNormalizedPosition();
}

} // namespace Velmora
