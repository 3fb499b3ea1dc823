/*
 * Puts a character's hands on a walking frame and takes them off again. Attaching subscribes
 * PlaceHands to the animator's IK passes and moves the character to the mount point; detaching
 * ends the subscription, frees the hands and puts `minChange` back. Both use `handGoals` as the
 * subscription's handle and report the change to the scenario as an event.
 */
#include "core/Globals.h"
#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "scenario/Scenario.h"
#include "world/Conversationalist.h"
#include "world/InteractiveWalkingFrame.h"
#include "world/Walker.h"

namespace Velmora {

namespace {
constexpr float HoldingMinChange = 0.3f;
// The same value as the default of `minChange` in Walker, since letting go writes it back; change
// both together.
constexpr float FreeMinChange = 0.6f;
} // namespace

void Walker::AttachToWalkingFrame(InteractiveWalkingFrame* frame) {
    if (!frame) return;
    if (Engine::Animator* body = animator.Get()) {
        if (body->HasParameter("walking_frame")) body->SetBool("walking_frame", true);
        // Ends an earlier subscription first, so attaching twice does not place the hands twice in
        // each pass.
        body->animatorIK.Unsubscribe(handGoals);
        handGoals = body->animatorIK.Subscribe(*this, [this](int) { PlaceHands(); });
    }
    if (const Engine::GameObject* mount = frame->mountPoint.Get())
        transform().SetPositionAndRotation(mount->transform().position(), mount->transform().rotation());
    leftHandTarget = frame->leftHandInteractPoint;
    rightHandTarget = frame->rightHandInteractPoint;
    minChange = HoldingMinChange;
    ReportFrame(".held.", *frame);
}

void Walker::DetachFromWalkingFrame(InteractiveWalkingFrame* frame) {
    if (Engine::Animator* body = animator.Get()) {
        if (body->HasParameter("walking_frame")) body->SetBool("walking_frame", false);
        body->animatorIK.Unsubscribe(handGoals);
        // PlaceHands raised these weights to 1 and is now unsubscribed, so they are taken down
        // here.
        for (const Engine::AvatarIKGoal hand : {Engine::AvatarIKGoal::LeftHand, Engine::AvatarIKGoal::RightHand}) {
            body->SetIKPositionWeight(hand, 0.f);
            body->SetIKRotationWeight(hand, 0.f);
        }
    }
    handGoals = 0;
    leftHandTarget = nullptr;
    rightHandTarget = nullptr;
    minChange = FreeMinChange;
    // A null frame still frees the hands; only the event needs one.
    if (frame) ReportFrame(".released.", *frame);
}

void Walker::PlaceHands() {
    Engine::Animator* body = animator.Get();
    if (!body) return;
    const auto place = [body](Engine::AvatarIKGoal hand, const Engine::Transform* target) {
        if (!target) return;
        body->SetIKPosition(hand, target->position());
        body->SetIKRotation(hand, target->rotation());
        body->SetIKPositionWeight(hand, 1.f);
        body->SetIKRotationWeight(hand, 1.f);
    };
    place(Engine::AvatarIKGoal::LeftHand, leftHandTarget.Get());
    place(Engine::AvatarIKGoal::RightHand, rightHandTarget.Get());
}

// Both dots come with `held`: character "anna" and frame "Frame1" give "anna.held.Frame1". Without
// a Conversationalist or a scenario nothing is sent.
void Walker::ReportFrame(const std::string& held, const InteractiveWalkingFrame& frame) {
    const Conversationalist* character = GetComponent<Conversationalist>();
    Scenario* scenario = Globals::scenario.Get();
    if (character && scenario) scenario->NotifyEvents(character->id + held + frame.objectName);
}

} // namespace Velmora
