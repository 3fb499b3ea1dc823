// The menus' answers to what model code asks of them through MenuNavigation.

#include "core/MenuNavigation.h"
#include "engine/core/GameObject.h"
#include "engine/core/ObjectQueries.h"
#include "engine/core/Routine.h"
#include "engine/ui/Button.h"
#include "ui/ErrorMenu.h"
#include "ui/EulaMenu.h"
#include "ui/Menu.h"

namespace Velmora {

namespace {
// `type` must equal the full registered name, such as "Velmora.EulaMenu". The first match wins;
// null means there is none.
Menu* FindMenu(std::string_view type) {
    for (Menu* menu : Engine::ObjectQueries::FindObjectsOfType<Menu>(true))
        if (menu->GetType().fullName == type) return menu;
    return nullptr;
}

bool Open(std::string_view type, bool playSound) {
    Menu* menu = FindMenu(type);
    if (menu) menu->open(playSound);
    return menu != nullptr;
}

bool ErrorBoxOrMenuChangePending() {
    for (const ErrorMenu* box : Engine::ObjectQueries::FindObjectsOfType<ErrorMenu>(true))
        if (box->isOpen) return true;
    const Menu* current = Menu::currentlyOpen.Get();
    return current && current->hasPendingMenu();
}

// The condition is tested before the first wait, so with nothing pending the menu opens without
// losing a frame. The menu is looked up again afterwards because it may be destroyed during the
// wait.
Engine::Routine OpenWhenClear(Engine::Ref<Menu> menu) {
    while (ErrorBoxOrMenuChangePending())
        co_await Engine::NextFrame();
    if (Menu* shown = menu.Get()) shown->open(true);
}

// True means that the menu was found, not that it is open yet: it may still be waiting.
bool OpenOnceErrorBoxDismissed(std::string_view type) {
    Menu* menu = FindMenu(type);
    if (!menu) return false;
    // The wait runs as a coroutine on the menu's own object, so it is used only when that object
    // is active. Otherwise the menu opens at once.
    if (ErrorBoxOrMenuChangePending() && menu->gameObject().activeInHierarchy())
        menu->StartCoroutine(OpenWhenClear(Engine::Ref<Menu>(menu)));
    else
        menu->open(true);
    return true;
}

void Close(std::string_view type) {
    if (Menu* menu = FindMenu(type)) menu->close(true);
}

void OpenMainMenu() {
    if (Menu* main = Menu::mainMenu.Get()) main->open(true);
}

void OpenLastMenu() {
    if (Menu* open = Menu::currentlyOpen.Get()) open->openLastMenu();
}

Engine::GameObject* MainMenuObject() {
    Menu* main = Menu::mainMenu.Get();
    return main ? &main->gameObject() : nullptr;
}

void ShowEditModeSideBar(bool show) {
    if (Engine::GameObject* sideBar = Menu::staticEditModeSideBar.Get()) sideBar->SetActive(show);
}

// Each showing rebinds both buttons, so only the latest agreement's answers run.
bool ShowAgreement(const std::string& text, std::function<void()> accepted, std::function<void()> refused) {
    // The cast holds because the lookup matched this exact type name; a null result stays null.
    auto* menu = static_cast<EulaMenu*>(FindMenu("Velmora.EulaMenu"));
    Engine::Button* accept = menu ? menu->AcceptButton() : nullptr;
    // Leaving here comes before any change, so on false neither callback has been bound and the
    // menu is not opened.
    if (!accept) return false;
    menu->SetLicenseText(text);
    menu->open(true);
    accept->onClick.RemoveAllListeners();
    const Engine::Ref<EulaMenu> eula = menu;
    accept->onClick.AddListener([eula, accepted = std::move(accepted)] {
        EulaMenu* shown = eula.Get();
        if (!shown) return;
        // Removing the listeners ends this one's captures.
        const std::function<void()> next = accepted;
        shown->close(true);
        if (Engine::Button* button = shown->AcceptButton()) button->onClick.RemoveAllListeners();
        // The answer runs last: if it shows another agreement, the listeners bound for that one
        // are not removed by the clean-up above.
        next();
    });
    if (Engine::Button* quit = menu->QuitButton()) {
        quit->onClick.RemoveAllListeners();
        quit->onClick.AddListener(std::move(refused));
    }
    return true;
}

// Runs during static initialisation, so the operations look their menus up only when called. The
// list is positional, and several entries share a signature (OpenMainMenu and OpenLastMenu, or the
// three taking a bool), so swapping two of those would still compile.
[[maybe_unused]] const bool installed = [] {
    MenuNavigation::Install({&Menu::closeAllMenus, &Open, &OpenOnceErrorBoxDismissed, &Close,
                             &ErrorBoxOrMenuChangePending, &OpenMainMenu, &MainMenuObject,
                             &Menu::EnableTopBanner, &Menu::EnableSimpleModeButtons, &ShowEditModeSideBar,
                             &ShowAgreement, &OpenLastMenu});
    return true;
}();
} // namespace

} // namespace Velmora
