#include "core/MenuNavigation.h"

namespace Velmora {

namespace {
MenuNavigation::Menus& Installed() {
    static MenuNavigation::Menus menus;
    return menus;
}

template <typename Call, typename... Args> void Ask(const Call& call, Args&&... args) {
    if (call) call(std::forward<Args>(args)...);
}
} // namespace

void MenuNavigation::CloseAllMenus() {
    Ask(Installed().closeAll);
}

bool MenuNavigation::Open(std::string_view type, bool playSound) {
    return Installed().open && Installed().open(type, playSound);
}

bool MenuNavigation::OpenOnceErrorBoxDismissed(std::string_view type) {
    return Installed().openOnceErrorBoxDismissed && Installed().openOnceErrorBoxDismissed(type);
}

void MenuNavigation::Close(std::string_view type) {
    Ask(Installed().close, type);
}

bool MenuNavigation::ErrorBoxOrMenuChangePending() {
    return Installed().errorBoxOrMenuChangePending && Installed().errorBoxOrMenuChangePending();
}

void MenuNavigation::OpenMainMenu() {
    Ask(Installed().openMainMenu);
}

void MenuNavigation::OpenLastMenu() {
    Ask(Installed().openLastMenu);
}

Engine::GameObject* MenuNavigation::MainMenuObject() {
    return Installed().mainMenuObject ? Installed().mainMenuObject() : nullptr;
}

void MenuNavigation::EnableTopBanner(bool enabled) {
    Ask(Installed().enableTopBanner, enabled);
}

void MenuNavigation::EnableSimpleModeButtons(bool enabled) {
    Ask(Installed().enableSimpleModeButtons, enabled);
}

void MenuNavigation::ShowEditModeSideBar(bool show) {
    Ask(Installed().showEditModeSideBar, show);
}

bool MenuNavigation::ShowAgreement(const std::string& text, std::function<void()> accepted,
                                   std::function<void()> refused) {
    return Installed().showAgreement &&
           Installed().showAgreement(text, std::move(accepted), std::move(refused));
}

void MenuNavigation::Install(Menus menus) {
    Installed() = std::move(menus);
}

} // namespace Velmora
