// The menus' answers to what world objects show through GameScreen.

#include "core/GameScreen.h"
#include "core/Globals.h"
#include "ui/ImageMenu.h"
#include "ui/TextController.h"

namespace Velmora {

namespace {
void ShowGameText(const std::string& text) {
    if (TextController* line = Globals::gameText.Get()) line->SetText(text);
}

bool ShowPicture(const std::string& image) {
    ImageMenu* viewer = ImageMenu::OnMenuObject();
    if (!viewer) return false;
    viewer->image = image;
    viewer->imageResponse.reset();
    viewer->open(true);
    return true;
}

[[maybe_unused]] const bool installed = [] {
    GameScreen::Install({&ShowGameText, &ShowPicture});
    return true;
}();
} // namespace

} // namespace Velmora
