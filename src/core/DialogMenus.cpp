/*
 * Forwards dialogue requests to one set of callbacks kept in a function-local static, which exists
 * from its first use on. Each callback is tested before the call, so an empty one gives false,
 * nullptr or no action.
 */
#include "core/DialogMenus.h"

#include <utility>

namespace Velmora {

namespace {
DialogMenus::Menu& Installed() {
    static DialogMenus::Menu menu;
    return menu;
}
} // namespace

bool DialogMenus::Open(Conversationalist& character) {
    return Installed().open && Installed().open(character);
}

void DialogMenus::Close(bool playSound) {
    if (Installed().close) Installed().close(playSound);
}

Conversationalist* DialogMenus::Requesting() {
    return Installed().requesting ? Installed().requesting() : nullptr;
}

void DialogMenus::Refresh() {
    if (Installed().refresh) Installed().refresh();
}

void DialogMenus::Install(Menu menu) {
    Installed() = std::move(menu);
}

} // namespace Velmora
