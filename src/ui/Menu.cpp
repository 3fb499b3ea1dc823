/*
 * Opens and closes menus, keeping the pointer, cursor, top banner, control buttons and edit side
 * bar in step with them. The static currentlyOpen names the menu in charge, and each menu's isOpen
 * says whether it counts as open. A switch to another menu is queued in nextMenu: close starts the
 * closing animation, DelayedCanvasClose waits for it, and CanvasClose hides the canvas and opens
 * the queued menu. UpdateCursorState derives the screen state from all the counted menus, so
 * isOpen must be changed before it is called.
 */
#include "ui/Menu.h"

#include "core/SafeLocalize.h"
#include "core/SessionActions.h"
#include "engine/animation/Animator.h"
#include "engine/core/Log.h"
#include "engine/core/ObjectQueries.h"
#include "engine/core/SceneManager.h"
#include "engine/core/StaticResets.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/input/Cursor.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "scenario/Scenario.h"
#include "ui/ContextMenu.h"
#include "ui/ControlSettingsMenu.h"
#include "ui/GetFontSize.h"
#include "world/DisableableMouseLook.h"
#include "world/PlayerAnimationController.h"

#include <utility>

namespace Velmora {

ENGINE_REGISTER_TYPE(Velmora::VRGUI, Engine::Behaviour, "Velmora.VRGUI") {}

ENGINE_REGISTER_TYPE(Velmora::Menu, Velmora::VRGUI, "Velmora.Menu") {
    type.Field("isOpen", &Menu::isOpen)
        .Field("openable", &Menu::openable)
        .Field("ignoreReopen", &Menu::ignoreReopen)
        .Field("ignoreInCount", &Menu::ignoreInCount)
        .Field("displayMobileUIIcons", &Menu::displayMobileUIIcons)
        .Field("displayTopBanner", &Menu::displayTopBanner)
        .Field("lastMenu", &Menu::lastMenu)
        .Field("heading", &Menu::heading)
        .Field("canvasUI", &Menu::canvasUI)
        .Field("editModeSideBar", &Menu::editModeSideBar)
        .Method("open", static_cast<void (Menu::*)(bool)>(&Menu::open))
        .Method("close", static_cast<void (Menu::*)(bool)>(&Menu::close))
        // Buttons open other menus as sub-menus of theirs.
        .Method("openSubMenu", static_cast<void (Menu::*)(Menu*)>(&Menu::openSubMenu))
        .Method("openLastMenu", &Menu::openLastMenu)
        .Method("openMainMenu", &Menu::openMainMenu)
        .Method("toggle", &Menu::toggle)
        .Method("setOpenable", &Menu::setOpenable)
        .Method("OnManagerLoaded", &Menu::OnManagerLoaded)
        .Method("ReportChosenValue", &Menu::ReportChosenValue);
}

namespace {
Engine::StaticReset reset{[] {
    Menu::currentlyOpen = nullptr;
    Menu::mainMenu = nullptr;
    Menu::player = nullptr;
    Menu::ignoreKeyPress = false;
    Menu::topBanner = nullptr;
    Menu::simpleModeButtons = nullptr;
    Menu::staticEditModeSideBar = nullptr;
}};

void SetAnimatorOpen(Engine::GameObject* object, bool open) {
    if (!object) return;
    if (auto* animator = object->GetComponent<Engine::Animator>()) animator->SetBool("Open", open);
}

// The on-screen control buttons: interactable or not; shown ones get their font size again.
void SetControlButtonsInteractable(bool interactable) {
    // Handles the children's font sizes by calling OnEnable again on each active GetFontSize, and
    // does so only when the buttons become interactable.
    if (!Menu::simpleModeButtons) return;
    for (auto* button : Menu::simpleModeButtons->GetComponentsInChildren<Engine::Selectable>(true)) {
        button->interactable = interactable;
        if (!interactable) continue;
        for (auto* size : button->gameObject().GetComponentsInChildren<GetFontSize>())
            if (size->isActiveAndEnabled()) size->OnEnable();
    }
}
} // namespace

// World casting is on only while no menu is current. The raycasters are refreshed here because
// TakesPointer depends on currentlyOpen.
void Menu::SetCurrentlyOpen(Menu* menu) {
    currentlyOpen = menu;
    ContextMenu::casting = menu == nullptr;
    UpdatePointerTargets();
}

// While a menu closes towards a sub-menu it stays current but is no longer open, so no menu
// counted here takes clicks until the next one opens.
bool Menu::TakesPointer() const {
    const Menu* current = currentlyOpen.Get();
    return isOpen && (!current || current == this);
}

void Menu::UpdatePointerTargets() {
    for (Menu* menu : Engine::ObjectQueries::FindObjectsOfType<Menu>(true)) {
        if (menu->ignoreInCount || !menu->canvasUI) continue;
        if (auto* raycaster = menu->canvasUI->GetComponent<Engine::GraphicRaycaster>())
            raycaster->SetEnabled(menu->TakesPointer());
    }
}

// IgnoreKeyPress clears its static flag only after a wait, so a coroutine cut off during a scene
// change would leave key presses ignored. The handler clears the flag once a scene has loaded.
void Menu::OnEnable() {
    // Made on every enable; the engine drops it when this menu is disabled.
    Engine::SceneManager::sceneLoaded().Subscribe(*this, [](Engine::Scene&) { ignoreKeyPress = false; });
}

void Menu::Awake() {
    // The side bar is shared by all menus through the static; if several menus carry one, the last
    // to wake wins.
    if (editModeSideBar) staticEditModeSideBar = editModeSideBar;
}

void Menu::OnManagerLoaded() {
    if (!topBanner) topBanner = Engine::GameObject::Find("Top Banner");
    if (!simpleModeButtons) simpleModeButtons = Engine::GameObject::Find("mobile-control-icons");
    if (!topBanner)
        Engine::Log::Error(
            "Menu::OnManagerLoaded::Could not find the object \"Top Banner\"; it can't be shown or "
            "hidden when menus open and close.");
    if (!simpleModeButtons)
        Engine::Log::Error(
            "Menu::OnManagerLoaded::Could not find the object \"mobile-control-icons\"; it can't be "
            "shown or hidden when menus open and close.");
}

void Menu::Start() {
    if (isOpen) {
        // Scene data may mark a menu open; it opens properly before its first frame.
        isOpen = false;
        // With isOpen still set, open would take a menu whose canvas is showing for one already
        // open and return early.
        open(true);
    }
    UpdateCursorState();
}

void Menu::OnDestroy() {
    if (isOpen) close(true, false);
}

bool Menu::CanvasShowing() const {
    return canvasUI && canvasUI->activeSelf();
}

// Hiding also rewrites the edit button's label, so a change of language or control scheme made in
// a menu is picked up when a menu opens or the cursor state is updated.
void Menu::ShowEditModeSideBar(bool show) const {
    Engine::GameObject* sideBar = staticEditModeSideBar.Get();
    if (!sideBar) return;
    sideBar->SetActive(show);
    if (show) return;
    if (auto* label = sideBar->transform().Find("EditButton/Text"))
        if (auto* text = label->GetComponent<Engine::Text>())
            text->text =
                SafeLocalize::Localize("Menus/Edit") + (ControlSettingsMenu::gamerControls ? " [1]" : "");
}

void Menu::StartTimer(Engine::Routine routine) {
    if (gameObject().activeInHierarchy()) StartCoroutine(std::move(routine));
}

void Menu::open(bool playSound) {
    (void)playSound; // the sound-effect manager plays "MenuOpen" once it exists
    // A menu marked open whose canvas is hidden falls through and is opened again; one without a
    // canvas is judged by isOpen alone.
    if (isOpen && (!canvasUI || CanvasShowing())) {
        Engine::Log::Info(heading.text + "::open::Was already open.");
        return;
    }
    ContextMenu::casting = false;
    if (openable) {
        // Reopened while closing: the old close neither hides this menu nor opens what it queued.
        if (pendingCanvasClose) {
            StopCoroutine(std::exchange(pendingCanvasClose, {}));
            nextMenu = nullptr;
        }
        SetCurrentlyOpen(this);
        ShowEditModeSideBar(false);
        isOpen = true;
        if (Engine::GameObject* avatar = player.Get())
            if (auto* movement = avatar->GetComponent<PlayerAnimationController>()) movement->StopMovement();
        if (Engine::GameObject* canvas = canvasUI.Get()) {
            canvas->SetActive(true);
            for (auto* scroll : canvas->GetComponentsInChildren<Engine::ScrollRect>(true))
                scroll->scrollSensitivity = DEFAULT_SCROLL_SENSITIVITY;
            if (auto* animator = canvas->GetComponent<Engine::Animator>())
                animator->SetTrigger("Open");
            else
                Engine::Log::Info("Menu::Open::" + canvas->name + " has no Animator parameter");
        }
        StartTimer(IgnoreKeyPress(PauseDuration));
        SessionActions::Log("opened menu", FullClassName());
        // SetCurrentlyOpen above refreshed the raycasters before isOpen was set, which left this
        // menu's own one off. This second pass turns it on.
        UpdatePointerTargets();
    }
    UpdateCursorState();
}

// Marks the menu closed at once, though its canvas may stay visible until the animation ends. The
// queued menu is opened by CanvasClose, or directly below when there is no canvas.
void Menu::close(bool playSound, bool immediately) {
    if (!isOpen) return;
    (void)playSound; // the sound-effect manager plays "MenuClose" once it exists
    // Cleared before anything else so that UpdateCursorState no longer counts this menu and a
    // repeated close returns at the top.
    isOpen = false;
    StartTimer(IgnoreKeyPress(PauseDuration));
    UpdateCursorState();
    // With a menu queued, this one stays current, which keeps world casting off during the switch.
    // The queued menu replaces it in open.
    if (!nextMenu)
        SetCurrentlyOpen(nullptr);
    else
        UpdatePointerTargets();
    if (Engine::GameObject* canvas = canvasUI.Get()) {
        auto* animator = canvas->GetComponent<Engine::Animator>();
        if (animator && animator->isActiveAndEnabled() && !immediately) {
            animator->SetTrigger("Closed");
            if (gameObject().activeInHierarchy())
                pendingCanvasClose =
                    StartCoroutine(DelayedCanvasClose(Engine::Ref<Engine::Animator>(animator)));
        } else {
            Engine::Log::Info(canvas->name +
                              "::close::No Animator component to close with. Closing instantly instead.");
            CanvasClose();
        }
    } else {
        Engine::Log::Error(heading.text + "::close::No canvasUI present. Using old UI system. This is bad.");
        // Cleared once opened, as the canvas path does, so later closes don't reopen it.
        if (Menu* next = nextMenu.Get()) {
            nextMenu = nullptr;
            next->open(true);
        } else {
            ShowEditModeSideBar(Scenario::editMode);
            UpdateCursorState();
        }
    }
    SessionActions::Log("closed menu", FullClassName());
}

// Waits until layer 0 has shown the "Closed" state and, in a later pass, "Idle". Both sightings
// are remembered, since the animator leaves "Closed" before it reaches "Idle". If the animator
// disappears meanwhile, the loop ends and the canvas is closed anyway.
Engine::Routine Menu::DelayedCanvasClose(Engine::Ref<Engine::Animator> animator) {
    if (!animator || !CanvasShowing()) {
        CanvasClose();
        co_return;
    }
    bool closedSeen = false;
    bool idleSeen = false;
    // Measured in unscaled time, so a slowed or paused game clock can't hold up the limit.
    const double giveUpAt = Engine::Time::unscaledTime() + MaxCloseAnimationSeconds;
    for (;;) {
        if (!animator) break;
        if (!animator->IsInTransition(0) && !closedSeen)
            closedSeen = animator->GetCurrentAnimatorStateInfo(0).IsName("Closed");
        if (closedSeen && !animator->IsInTransition(0) && !idleSeen)
            idleSeen = animator->GetCurrentAnimatorStateInfo(0).IsName("Idle");
        co_await Engine::EndOfFrame();
        if (closedSeen && idleSeen) break;
        // A pending sub-menu or error box must always appear, even if the animation never ends.
        if (Engine::Time::unscaledTime() >= giveUpAt) {
            Engine::Log::Warning(heading.text +
                                 "::close::The closing animation did not finish; closing the canvas.");
            break;
        }
        co_await Engine::NextFrame();
    }
    CanvasClose();
}

// The last step of both the animated and the instant close. The side bar and cursor are restored
// only when no menu follows, as the next menu's open sets them itself.
void Menu::CanvasClose() {
    pendingCanvasClose = {};
    if (isOpen) return; // reopened meanwhile: an open menu keeps its canvas
    if (CanvasShowing()) canvasUI->SetActive(false);
    if (Menu* next = nextMenu.Get()) {
        // Cleared before opening, or the next plain close of this menu would open the same
        // sub-menu again.
        nextMenu = nullptr;
        next->open(true);
    } else {
        ShowEditModeSideBar(Scenario::editMode);
        UpdateCursorState();
    }
}

// The order matters: close reads nextMenu to decide whether this menu stays current, so the
// sub-menu has to be queued first. lastMenu gives the sub-menu its way back.
void Menu::QueueAndClose(Menu& submenu) {
    nextMenu = &submenu;
    submenu.lastMenu = this;
    close(true, false);
}

void Menu::openSubMenu(Menu* submenu) {
    if (!submenu) {
        Engine::Log::Error("Menu::openSubMenu::Submenu does not exist?");
        return;
    }
    Engine::Log::Info("opening submenu " + submenu->heading.text);
    QueueAndClose(*submenu);
}

// Searches only the components on this menu's own object and takes the first whose full or short
// type name matches.
void Menu::openSubMenu(std::string_view type) {
    for (auto* menu : gameObject().GetComponents<Menu>()) {
        const Engine::TypeDescriptor& descriptor = menu->GetType();
        if (descriptor.fullName == type || descriptor.shortName == type) {
            QueueAndClose(*menu);
            return;
        }
    }
    Engine::Log::Error("Menu::openSubMenu::Submenu script (" + std::string(type) +
                       ") is not present on the same object as the parent menu script (" + FullClassName() +
                       ").");
}

void Menu::openLastMenu() {
    // Going back leaves lastMenu alone. If A opened B and B opened C, going back from C shows B,
    // whose lastMenu is still A, so a second step back reaches A. A menu that is its own lastMenu
    // just closes.
    if (Menu* last = lastMenu.Get()) nextMenu = last == this ? nullptr : last;
    close(true, false);
}

void Menu::toggle() {
    if (isOpen)
        openLastMenu();
    else
        open(true);
}

// Closes the current menu and the one it was opened from, both without animation. Other open menus
// are not visited.
void Menu::closeAllMenus() {
    Menu* current = currentlyOpen.Get();
    if (!current) return;
    if (Menu* last = current->lastMenu.Get()) last->close(false, true);
    // Dropped before closing, otherwise CanvasClose would open the queued sub-menu straight away.
    current->nextMenu = nullptr;
    if (current->isOpen) {
        current->close(false, true);
        return;
    }
    // Already closing towards the sub-menu just dropped: nothing else would make it stop being current.
    SetCurrentlyOpen(nullptr);
    // Stopped before CanvasClose, which clears the handle; a coroutine still running after that
    // could no longer be stopped through it and would call CanvasClose a second time.
    if (current->pendingCanvasClose) current->StopCoroutine(std::exchange(current->pendingCanvasClose, {}));
    current->CanvasClose();
}

void Menu::openMainMenu() {
    Menu* main = mainMenu.Get();
    if (!main) {
        Engine::Log::Info("Menu::openMainMenu::Cannot open main menu - no main menu defined.");
        return;
    }
    // The instant close finishes before open runs, so a main menu that was itself current is
    // closed and opened afresh.
    closeAllMenus();
    main->open(true);
}

// Looks at every menu rather than just this one, because another may still be open when this one
// closes. Menus with ignoreInCount set have no influence on the result.
void Menu::UpdateCursorState() {
    bool anyOpen = false;
    bool thisOpen = false;
    bool anyWantsButtons = false;
    for (auto* menu : Engine::ObjectQueries::FindObjectsOfType<Menu>(true)) {
        if (!menu->isOpen || menu->ignoreInCount) continue;
        anyOpen = true;
        thisOpen |= menu == this;
        anyWantsButtons |= menu->displayMobileUIIcons && !ControlSettingsMenu::gamerControls;
    }
    if (anyOpen)
        ApplyOpenScreenState(thisOpen, anyWantsButtons);
    else
        ApplyClosedScreenState();
}

void Menu::ApplyOpenScreenState(bool thisMenuOpen, bool anyWantsButtons) {
    ShowEditModeSideBar(false);
    DisableableMouseLook::Pause();
    Engine::Cursor::SetVisible(true);
    Engine::Cursor::SetLockState(Engine::CursorLockMode::Confined);
    // Only a menu that is itself open and counted arranges the banner and buttons. One that closes
    // while another stays open leaves them as they are.
    if (!thisMenuOpen || !topBanner) return;
    if (displayMobileUIIcons && !ControlSettingsMenu::gamerControls) {
        EnableSimpleModeButtons(true);
        SetControlButtonsInteractable(true);
        EnableTopBanner(false);
    } else {
        // Reached when this menu doesn't show the control buttons itself. If another open menu
        // wants them they stay usable and the banner is left alone; if none does, they go away and
        // the banner appears when displayTopBanner is set.
        EnableSimpleModeButtons(anyWantsButtons);
        SetControlButtonsInteractable(anyWantsButtons);
        if (!anyWantsButtons && displayTopBanner) EnableTopBanner(true);
    }
}

void Menu::ApplyClosedScreenState() {
    if (Engine::GameObject* avatar = player.Get()) {
        const auto* agent = avatar->GetComponent<Engine::NavMeshAgent>();
        auto* movement = avatar->GetComponent<PlayerAnimationController>();
        // Movement is not handed back while a navigation agent is active on the player.
        if (movement && (!agent || !agent->isActiveAndEnabled())) movement->doMovement = true;
    }
    DisableableMouseLook::Unpause();
    // Gamer controls hide the pointer and lock it; otherwise it stays visible and the control
    // buttons come back. The cursor is set before the banner check, so it is right even without a
    // banner.
    if (ControlSettingsMenu::gamerControls) {
        Engine::Cursor::SetVisible(false);
        Engine::Cursor::SetLockState(Engine::CursorLockMode::Locked);
        if (!topBanner) {
            Engine::Log::Error("Menu::UpdateCursorState::No top banner!");
            return;
        }
        EnableTopBanner(false);
        EnableSimpleModeButtons(false);
    } else {
        Engine::Cursor::SetVisible(true);
        Engine::Cursor::SetLockState(Engine::CursorLockMode::Confined);
        if (!topBanner) return;
        EnableTopBanner(false);
        EnableSimpleModeButtons(true);
        SetControlButtonsInteractable(true);
    }
}

// Shown and hidden through the animator's "Open" flag, not by deactivating the object. A missing
// object or animator is ignored.
void Menu::EnableSimpleModeButtons(bool enabled) {
    SetAnimatorOpen(simpleModeButtons.Get(), enabled);
}

void Menu::EnableTopBanner(bool enabled) {
    SetAnimatorOpen(topBanner.Get(), enabled);
}

Engine::Routine Menu::IgnoreKeyPress(float t) {
    ignoreKeyPress = true;
    co_await Engine::WaitForSeconds(t);
    ignoreKeyPress = false;
}

Engine::Routine Menu::IgnoreReopen(float t) {
    ignoreReopen = true;
    co_await Engine::WaitForSeconds(t);
    ignoreReopen = false;
}

// The base menu has no use for a chosen value and only logs it.
void Menu::ReportChosenValue(std::string chosen) {
    Engine::Log::Info("Menu::ReportChosenValue:: Received a chosen value of " + chosen +
                      " but there was no overload of ReportChosenValue to determine what to do with it!");
}

} // namespace Velmora
