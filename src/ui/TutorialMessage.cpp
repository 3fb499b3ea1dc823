#include "ui/TutorialMessage.h"

#include "core/DelayedActions.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"

namespace Velmora {

ENGINE_REGISTER_TYPE(Velmora::TutorialMessage, Engine::Behaviour, "Velmora.TutorialMessage") {
    type.Field("mode", &TutorialMessage::mode)
        .Field("disappearTime", &TutorialMessage::disappearTime)
        .Method("TurnOn", &TutorialMessage::TurnOn)
        .Method("TurnOff", &TutorialMessage::TurnOff)
        .Method("DelayedTurnOff", &TutorialMessage::DelayedTurnOff);
}

void TutorialMessage::TurnOn() {
    gameObject().SetActive(true);
    if (mode == DisappearMode::onTimer) DelayedTurnOff();
}

void TutorialMessage::TurnOff() {
    gameObject().SetActive(false);
}

void TutorialMessage::DelayedTurnOff() {
    // The turn-off belongs to the hint's object, so it is dropped if the hint goes away first.
    if (gameObject().activeInHierarchy())
        StartCoroutine(Helpers::DelayedActions::Void(disappearTime, [this] { TurnOff(); }));
}

} // namespace Velmora
