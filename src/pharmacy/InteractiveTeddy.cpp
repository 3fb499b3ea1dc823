/*
 * Gives the teddy bear its two verbs, each of which logs the action, queues animation and returns
 * a line of text. Awake finds the animation that both handlers use; without one they still log and
 * answer.
 */
#include "pharmacy/InteractiveTeddy.h"

#include "core/SessionActions.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"

namespace Calyra {

ENGINE_REGISTER_TYPE(Calyra::InteractiveTeddy, Velmora::InteractiveObject, "Calyra.InteractiveTeddy") {
    (void)type;
}

void InteractiveTeddy::Awake() {
    InteractiveObject::Awake();
    // Passing true also finds an animation on an inactive child.
    clips = GetComponentInChildren<Engine::Animation>(true);
}

Velmora::InteractiveObject::VerbTable InteractiveTeddy::getMenuOptions(bool fetchAll) {
    VerbTable verbs = InteractiveObject::getMenuOptions(fetchAll);
    verbs.emplace_back("poke", [this](InteractiveObject* t) { return poke(t); });
    verbs.emplace_back("squeeze", [this](InteractiveObject* t) { return squeeze(t); });
    return verbs;
}

std::string InteractiveTeddy::poke(InteractiveObject*) {
    Velmora::SessionActions::Log("poked bear", objectName);
    if (Engine::Animation* animation = clips.Get()) animation->CrossFadeQueued("idle", 0.3f);
    return "You poke the bear...";
}

std::string InteractiveTeddy::squeeze(InteractiveObject*) {
    Velmora::SessionActions::Log("squeezed bear", objectName);
    // Queued clips wait for the ones before them, so three walk clips play in turn rather than
    // restarting one another.
    if (Engine::Animation* animation = clips.Get())
        for (const float fade : {0.3f, 0.1f, 0.1f})
            animation->CrossFadeQueued("walk", fade);
    return "You squeeze the bear...";
}

} // namespace Calyra
