/*
 * Adds a hand-washing verb that shows a message, clears the germs on the player's hands and runs
 * the tap for a set time. The water runs in a coroutine, so the verb returns its text without
 * waiting for the particleTime seconds to pass.
 */
#include "world/InteractiveSink.h"

#include "core/GameScreen.h"
#include "core/Globals.h"
#include "core/SafeLocalize.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "world/PlayerManager.h"

namespace Velmora {

ENGINE_REGISTER_TYPE(Velmora::InteractiveSink, Velmora::InteractiveObject, "Velmora.InteractiveSink") {
    type.Field("waterParticle", &InteractiveSink::waterParticle)
        .Field("particleTime", &InteractiveSink::particleTime)
        .Field("sinkAudioSource", &InteractiveSink::sinkAudioSource)
        .Method("Run_Tap", &InteractiveSink::Run_Tap);
}

InteractiveObject::VerbTable InteractiveSink::getMenuOptions(bool fetchAll) {
    VerbTable verbs = InteractiveObject::getMenuOptions(fetchAll);
    verbs.emplace_back("wash hands", [this](InteractiveObject* t) { return wash_hands(t); });
    return verbs;
}

std::string InteractiveSink::wash_hands(InteractiveObject*) {
    const std::string washed = SafeLocalize::Localize("Messages/Hands washed");
    GameScreen::ShowGameText(washed);
    // PlayerActs has already found the player manager, so it needs no check here.
    if (PlayerActs()) Globals::playerManager->SetHandGerms(0);
    Run_Tap();
    return washed;
}

void InteractiveSink::Run_Tap() {
    StartCoroutine(RunTap());
}

Engine::Routine InteractiveSink::RunTap() {
    Engine::GameObject* water = waterParticle.Get();
    // Without a water effect the whole run is skipped, the sound included.
    if (!water) co_return;
    water->SetActive(true);
    if (Engine::AudioSource* sound = sinkAudioSource.Get()) sound->Play();
    co_await Engine::WaitForSeconds(particleTime);
    // Both references are read again because either object may be destroyed during the wait.
    if (Engine::GameObject* still = waterParticle.Get()) still->SetActive(false);
    if (Engine::AudioSource* sound = sinkAudioSource.Get()) sound->Stop();
}

} // namespace Velmora
