/*
 * Watches whether the character is talking, and on each change starts a fade of the look weight.
 * Starting to talk also points the walker at the player's avatar, once; the head goal is set again
 * on each update while a fade or a conversation lasts.
 */
#include "world/ConversationGaze.h"

#include "core/Globals.h"
#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/TypeRegistry.h"
#include "world/Conversationalist.h"
#include "world/PlayerManager.h"
#include "world/Walker.h"

namespace Velmora {

ENGINE_REGISTER_TYPE(Velmora::ConversationGaze, Engine::Behaviour, "Velmora.ConversationGaze") {
    type.Field("fadeSeconds", &ConversationGaze::fadeSeconds);
}

namespace {
float Now() {
    return static_cast<float>(Engine::Time::time());
}
} // namespace

void ConversationGaze::Awake() {
    character = gameObject().GetComponent<Conversationalist>();
    animator = gameObject().GetComponent<Engine::Animator>();
}

void ConversationGaze::Update() {
    const Conversationalist* self = character.Get();
    const bool now = self && self->isTalking && !self->IsDead();
    if (now != talking) {
        talking = now;
        // The fade starts from the present weight, read before the old fade is replaced: a talk
        // broken off at 0.4 fades down from 0.4 without a jump.
        weight.emplace(Now(), fadeSeconds, weight ? weight->CurrentValue() : 0.f, talking ? 1.f : 0.f);
        if (talking) TurnToThePlayer();
    }
    Look();
}

// A zero `target` is taken as having nowhere to walk.
void ConversationGaze::TurnToThePlayer() {
    const PlayerManager* player = Globals::playerManager.Get();
    Walker* walker = gameObject().GetComponent<Walker>();
    if (!player || !player->avatar || !walker) return;
    // A character on its way keeps going; it turns when it arrives, if told to.
    if (walker->target != Engine::Vector3(0.f) && !walker->targetReached) return;
    walker->facingTarget = &player->avatar->transform();
}

void ConversationGaze::Look() {
    Engine::Animator* body = animator.Get();
    const PlayerManager* player = Globals::playerManager.Get();
    const Engine::GameObject* eyes = player ? player->headAttachment.Get() : nullptr;
    if (!body || !weight) return;
    // Set before the frame's animation step, which turns the head.
    if (eyes) body->SetLookAtPosition(eyes->transform().position());
    // With no player eyes to look at, the weight drops to 0 and the head is let go.
    body->SetLookAtWeight(eyes ? weight->CurrentValue() : 0.f);
    // Dropped only after the final 0 has been written; from then on Look leaves the animator
    // alone. During a talk the finished fade stays and holds the head at 1.
    if (!talking && Now() >= weight->endTime) weight.reset();
}

} // namespace Velmora
