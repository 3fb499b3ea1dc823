/*
 * Plays or stops an alarm sound through the verbs "activate" and "deactivate", which also keep the
 * activated flag and log the action. Awake remembers the flag's initial value and makes sure there
 * is an audio source. ResetState goes back to that value and reuses the activate verb to sound the
 * alarm again.
 */
#include "world/InteractiveAlarm.h"

#include "core/SessionActions.h"
#include "engine/audio/AudioClipLibrary.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"

namespace Velmora {

ENGINE_REGISTER_TYPE(Velmora::InteractiveAlarm, Velmora::TouchableObject, "Velmora.InteractiveAlarm") {
    type.Field("alarmNoise", &InteractiveAlarm::alarmNoise)
        .Field("loopAlarm", &InteractiveAlarm::loopAlarm)
        .Field("activated", &InteractiveAlarm::activated);
}

void InteractiveAlarm::Awake() {
    // Copied before a press can change the flag, since ResetState has no other record of the
    // starting state.
    startActivated = activated;
    audioSource = GetComponent<Engine::AudioSource>();
    if (!audioSource) audioSource = gameObject().AddComponent<Engine::AudioSource>();
    TouchableObject::Awake();
}

void InteractiveAlarm::ResetState() {
    activated = startActivated;
    if (Engine::AudioSource* sound = audioSource.Get()) sound->Stop();
    // This is the same path as a press, so a reset of an alarm that starts activated also logs
    // "activated alarm".
    if (activated) activate(nullptr);
    TouchableObject::ResetState();
}

InteractiveObject::VerbTable InteractiveAlarm::getMenuOptions(bool fetchAll) {
    VerbTable verbs = TouchableObject::getMenuOptions(fetchAll);
    // Normally just the verb that changes the state is listed; fetchAll lists both.
    if (!activated || fetchAll) verbs.emplace_back("activate", [this](InteractiveObject* t) { return activate(t); });
    if (activated || fetchAll)
        verbs.emplace_back("deactivate", [this](InteractiveObject* t) { return deactivate(t); });
    return verbs;
}

std::string InteractiveAlarm::activate(InteractiveObject*) {
    activated = true;
    if (Engine::AudioSource* sound = audioSource.Get()) {
        sound->clip = alarmNoise;
        // Heard alike all over the ward.
        sound->spatialBlend = 0.f;
        sound->loop = loopAlarm;
        sound->Play();
    }
    SessionActions::Log("activated alarm", objectName);
    return "Alarm pressed.";
}

std::string InteractiveAlarm::deactivate(InteractiveObject*) {
    if (Engine::AudioSource* sound = audioSource.Get()) sound->Stop();
    activated = false;
    SessionActions::Log("deactivated alarm", objectName);
    return "";
}

} // namespace Velmora
