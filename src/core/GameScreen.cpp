/*
 * Passes on-screen requests to callbacks held in two separate statics, one for the text line and
 * picture viewer and one for the contents menu. Installing one set therefore leaves the other in
 * place.
 */
#include "core/GameScreen.h"

#include "engine/core/Log.h"

#include <utility>

namespace Velmora {

namespace {
GameScreen::Views& Installed() {
    static GameScreen::Views views;
    return views;
}

GameScreen::ContentsView& InstalledContents() {
    static GameScreen::ContentsView view;
    return view;
}
} // namespace

void GameScreen::ShowGameText(const std::string& text) {
    // Without a text line, a request to hide the text is dropped silently and only real text
    // reaches the log.
    if (Installed().gameText)
        Installed().gameText(text);
    else if (!text.empty())
        Engine::Log::Info("GameScreen::ShowGameText::No game text line: " + text);
}

bool GameScreen::ShowPicture(const std::string& image) {
    return Installed().picture && Installed().picture(image);
}

GameScreen::ContentsShown GameScreen::ShowContents(const Contents& contents) {
    return InstalledContents() ? InstalledContents()(contents) : ContentsShown::NoMenu;
}

GameScreen::Views GameScreen::Install(Views views) {
    // The exchange hands the former callbacks back, so a caller can reinstall them later.
    return std::exchange(Installed(), std::move(views));
}

GameScreen::ContentsView GameScreen::InstallContents(ContentsView view) {
    return std::exchange(InstalledContents(), std::move(view));
}

} // namespace Velmora
