// The menus' answers to what world objects show through GameScreen.

#include "core/GameScreen.h"
#include "core/Globals.h"
#include "engine/core/GameObject.h"
#include "ui/ImageMenu.h"
#include "ui/InventoryMenu.h"
#include "ui/TextController.h"

namespace Velmora {

namespace {
// Without a text line in the scene, the text is dropped silently.
void ShowGameText(const std::string& text) {
    if (TextController* line = Globals::gameText.Get()) line->SetText(text);
}

// False tells the caller that no viewer exists and nothing was shown.
bool ShowPicture(const std::string& image) {
    ImageMenu* viewer = ImageMenu::OnMenuObject();
    if (!viewer) return false;
    viewer->image = image;
    // Cleared before opening, so a response left from an earlier picture cannot pass for one to
    // this picture.
    viewer->imageResponse.reset();
    viewer->open(true);
    return true;
}

GameScreen::ContentsShown ShowContents(const GameScreen::Contents& contents) {
    Engine::GameObject* menus = Globals::MenuObject.Get();
    // The search passes true to include inactive children, so a hidden menu is found too.
    InventoryMenu* menu = menus ? menus->GetComponentInChildren<InventoryMenu>(true) : nullptr;
    if (!menu) return GameScreen::ContentsShown::NoMenu;
    // The contents already on show are kept; the new ones are not swapped in.
    if (menu->isOpen || menu->ignoreReopen) return GameScreen::ContentsShown::AlreadyOpen;
    menu->open(false, contents);
    return GameScreen::ContentsShown::Opened;
}

// The initialiser runs with the program's other static initialisers, so the hooks are installed
// without an explicit call.
[[maybe_unused]] const bool installed = [] {
    GameScreen::Install({&ShowGameText, &ShowPicture});
    GameScreen::InstallContents(&ShowContents);
    return true;
}();
} // namespace

} // namespace Velmora
