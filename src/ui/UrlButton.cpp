#include "ui/UrlButton.h"

#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "engine/net/BrowserLauncher.h"
#include "engine/ui/Button.h"

namespace Velmora {

ENGINE_REGISTER_TYPE(Velmora::UrlButton, Engine::Behaviour, "Velmora.UrlButton") {
    type.Field("url", &UrlButton::url).Field("button", &UrlButton::button);
}

void UrlButton::OnEnable() {
    if (!button) button = GetComponent<Engine::Button>();
    Engine::Button* target = button.Get();
    if (!target) return;
    target->onClick.RemoveAllListeners();
    // Read at the click, so an address changed while the button is shown is the one opened.
    target->onClick.AddListener(*this, [this] { Engine::BrowserLauncher::OpenURL(url); });
}

} // namespace Velmora
