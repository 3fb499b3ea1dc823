// The menus' fader on "GUI_FadeScreen" fades the screen when model code asks.

#include "core/ScreenFade.h"
#include "engine/core/GameObject.h"
#include "ui/Fader.h"

namespace Velmora {

namespace {
Fader* SceneFader() {
    Engine::GameObject* screen = Engine::GameObject::Find("GUI_FadeScreen");
    return screen ? screen->GetComponent<Fader>() : nullptr;
}

[[maybe_unused]] const bool installed = [] {
    ScreenFade::Install({[] { return SceneFader() != nullptr; },
                         [](bool toBlack, float speed) {
                             Fader* fader = SceneFader();
                             if (fader) fader->StartFader(toBlack, speed, nullptr, "");
                             return fader != nullptr;
                         }});
    return true;
}();
} // namespace

} // namespace Velmora
