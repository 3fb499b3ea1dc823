#include "ui/FadeInOnStart.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/TypeRegistry.h"
#include "ui/Fader.h"

namespace Velmora {

ENGINE_REGISTER_TYPE(Velmora::FadeInOnStart, Engine::Behaviour, "Velmora.FadeInOnStart") {
    type.Field("fadeSpeed", &FadeInOnStart::fadeSpeed).Field("fadeToBlack", &FadeInOnStart::fadeToBlack);
}

void FadeInOnStart::Start() {
    auto* fader = GetComponent<Fader>();
    if (!fader) {
        Engine::Log::Error("FadeInOnStart::Start::No Fader on " + name() + ", nothing to fade.");
        return;
    }
    fader->StartFader(fadeToBlack, fadeSpeed, nullptr, "");
}

} // namespace Velmora
