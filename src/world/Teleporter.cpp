/*
 * Moves the player's avatar to a destination while the screen is black. SetupTeleporter resets the
 * phases and starts the Phase coroutine, which fades out and then advances to phase 2. FixedUpdate
 * sees that change and performs the move, so the two halves communicate only through phase and
 * lastPhase.
 */
#include "world/Teleporter.h"

#include "core/ScreenFade.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "world/DisableableMouseLook.h"
#include "world/PlayerManager.h"

namespace Velmora {

ENGINE_REGISTER_TYPE(Velmora::Teleporter, Engine::Behaviour, "Velmora.Teleporter") {
    type.Field("fadeSpeed", &Teleporter::fadeSpeed).Field("destination", &Teleporter::destination);
}

void Teleporter::Awake() {
    if (!ScreenFade::Available()) Engine::Log::Warning("Could not find GUI_FadeScreen! Teleporting will not work.");
}

void Teleporter::SetupTeleporter(Engine::Transform* dest, float fadeSp) {
    // Resetting both lets a repeated teleport be seen as a fresh change to phase 2.
    phase = -2;
    lastPhase = -1;
    if (!ScreenFade::Available()) Engine::Log::Warning("Teleporter::SetupTeleporter:: Cannot do fade, can't find a fader!");
    destination = dest;
    fadeSpeed = fadeSp;
    startTime = static_cast<float>(Engine::Time::time());
    StartCoroutine(Phase(1));
}

void Teleporter::Fade(bool toBlack) {
    ScreenFade::Start(toBlack, fadeSpeed);
}

Engine::Routine Teleporter::Phase(int p) {
    phase = p;
    if (p == 1) {
        Fade(true);
        // The wait is a third of fadeSpeed: 0.5 gives about 0.17 seconds before phase 2.
        co_await Engine::WaitForSeconds(fadeSpeed / 3.f);
        StartCoroutine(Phase(2));
    } else if (p == 2) {
        Fade(false);
        co_await Engine::WaitForSeconds(fadeSpeed / 3.f);
    }
}

void Teleporter::FixedUpdate() {
    if (phase == 0) return;
    // lastPhase limits the move to the first physics step that sees phase 2.
    if (phase == 2 && lastPhase != 2) {
        Fade(false);
        Engine::GameObject* avatar = PlayerManager::Avatar();
        if (const Engine::Transform* to = destination.Get(); to && avatar)
            avatar->transform().SetPositionAndRotation(to->position(), to->rotation());
        DisableableMouseLook::ResetFacing();
    }
    lastPhase = phase;
}

} // namespace Velmora
