#include "core/PlayerMenus.h"

namespace Velmora {

namespace {
PlayerMenus::Menus& Installed() {
    static PlayerMenus::Menus menus;
    return menus;
}
} // namespace

void PlayerMenus::AvatarStarted(Engine::GameObject& avatar) {
    if (Installed().avatarStarted) Installed().avatarStarted(avatar);
}

bool PlayerMenus::DecideTutorialMode() {
    return Installed().decideTutorialMode && Installed().decideTutorialMode();
}

void PlayerMenus::ShowTutorialHints(bool on) {
    if (Installed().showTutorialHints) Installed().showTutorialHints(on);
}

void PlayerMenus::Install(Menus menus) {
    Installed() = std::move(menus);
}

} // namespace Velmora
