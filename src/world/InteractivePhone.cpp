/*
 * Offers calls to phone characters, who share one speech bubble and one voice on the holder
 * object. Awake finds the bubble among the holder's children; getMenuOptions goes through the
 * static list of callers, links each one it offers to the bubble and voice, and adds a verb that
 * starts the talk. The list belongs to no single phone and is emptied by the static reset.
 */
#include "world/InteractivePhone.h"

#include "conversation/SpeechBubbleController.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/StaticResets.h"
#include "engine/core/TypeRegistry.h"
#include "world/Conversationalist.h"

namespace Velmora {

ENGINE_REGISTER_TYPE(Velmora::InteractivePhone, Velmora::TouchableObject, "Velmora.InteractivePhone") {
    type.Field("npcHolder", &InteractivePhone::npcHolder);
}

namespace {
[[maybe_unused]] Engine::StaticReset resetPhoneCharacters{[] { InteractivePhone::ClearNPCs(); }};
}

void InteractivePhone::Awake() {
    if (Engine::GameObject* holder = npcHolder.Get()) {
        speechBubble = holder->GetComponentInChildren<SpeechBubbleController>(true);
        if (!speechBubble)
            Engine::Log::Error("InteractivePhone::Awake:: " + name() + " has no speech bubble controller.");
    } else {
        Engine::Log::Error("InteractivePhone::Awake:: " + name() +
                           " has no npcHolder: the place for phone characters' components is not defined.");
    }
    // Missing set-up above is only logged; the base wake-up runs in either case.
    TouchableObject::Awake();
}

InteractiveObject::VerbTable InteractivePhone::getMenuOptions(bool fetchAll) {
    VerbTable verbs = TouchableObject::getMenuOptions(fetchAll);
    for (const Engine::Ref<Conversationalist>& caller : npcs) {
        Conversationalist* c = caller.Get();
        // Callers that no longer exist are skipped, even with fetchAll.
        if (!c || !(c->willTalk || fetchAll)) continue;
        PutOnTheLine(*c);
        // The handler keeps a reference rather than the raw pointer, so a caller destroyed before
        // the verb is chosen gives an empty text.
        const Engine::Ref<Conversationalist> called = caller;
        verbs.emplace_back("call " + c->objectName, [called](InteractiveObject* target) {
            Conversationalist* on = called.Get();
            return on ? on->talk(target ? &target->gameObject() : nullptr) : std::string();
        });
    }
    return verbs;
}

void InteractivePhone::PutOnTheLine(Conversationalist& c) {
    SpeechBubbleController* bubble = speechBubble.Get();
    if (!bubble) return;
    c.npcText = bubble;
    bubble->npc = &c;
    Engine::GameObject* holder = npcHolder.Get();
    if (!holder) return;
    Engine::AudioSource* voice = holder->GetComponent<Engine::AudioSource>();
    // Added once at most: later callers find the source already on the holder.
    c.voiceSource = voice ? voice : holder->AddComponent<Engine::AudioSource>();
}

void InteractivePhone::AddNPC(Conversationalist* c) {
    npcs.emplace_back(c);
}

void InteractivePhone::ClearNPCs() {
    npcs.clear();
}

} // namespace Velmora
