/*
 * Extends the chair with lying down and a motorised head end. The verbs only start a timed move;
 * Update then samples it each frame, stores the value in raisedPercent and passes it to the
 * frame's animator, the blanket and a lying occupant's animator. Whoever lies down is recorded in
 * the seat fields inherited from the chair, so sitting and lying share one occupant. ResetState
 * restores the starting raise and drops a move under way.
 */
#include "world/InteractiveBed.h"

#include "core/Globals.h"
#include "core/SafeLocalize.h"
#include "core/SessionActions.h"
#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/model/SkinnedMeshRenderer.h"
#include "world/AttackableEntity.h"
#include "world/PlayerManager.h"
#include "world/Sitter.h"

namespace Velmora {

ENGINE_REGISTER_TYPE(Velmora::InteractiveBed, Velmora::InteractiveChair, "Velmora.InteractiveBed") {
    type.Field("raisedPercent", &InteractiveBed::raisedPercent)
        .Field("startRaisedPercent", &InteractiveBed::startRaisedPercent)
        .Field("pillowAnimator", &InteractiveBed::pillowAnimator)
        .Field("bedAnimator", &InteractiveBed::bedAnimator)
        .Field("lieMountPoint", &InteractiveBed::lieMountPoint)
        .Field("bedRaiseTime", &InteractiveBed::bedRaiseTime);
}

namespace {
constexpr int HeadRaiseShape = 0;
constexpr int OccupiedShape = 1;
constexpr int OccupantSizeShape = 2;
constexpr float FullShape = 100.f;
constexpr float RaiseGerms = 0.5f;
} // namespace

void InteractiveBed::Start() {
    if (pillowAnimator) pillowAnimator->SetFloat("depressed", avatar ? 1.f : 0.f);
    // A bed without this child keeps a null renderer, and SetBlanketRenderer then returns at once.
    Engine::Transform* blanket = transform().Find("GEO_HospitalBlanket");
    blanketRenderer = blanket ? blanket->gameObject().GetComponent<Engine::SkinnedMeshRenderer>() : nullptr;
    raising.reset();
    lowering.reset();
    if (startRaisedPercent < 0.f) startRaisedPercent = raisedPercent;
    ResetState();
}

void InteractiveBed::ResetState() {
    // A reset before the first frame keeps the raise the scene gave.
    if (startRaisedPercent < 0.f) startRaisedPercent = raisedPercent;
    SetRaised(startRaisedPercent);
    // A move left running would overwrite the restored raise in the next Update.
    raising.reset();
    lowering.reset();
    SetBlanketRenderer();
    InteractiveChair::ResetState();
}

// Writes go through here so that the field and the frame's animator stay in step; without an
// animator just the field changes.
void InteractiveBed::SetRaised(float raised) {
    raisedPercent = raised;
    if (bedAnimator) bedAnimator->SetFloat("raised", raisedPercent);
}

void InteractiveBed::Update() {
    FollowMovement();
    SetBlanketRenderer();
    if (!avatarAnimator || !avatarSitter) return;
    // Both postures drive the same animator parameter: someone lying follows the bed's raise as it
    // moves, someone sitting keeps the seat's fixed uprightness.
    if (avatarSitter->isLaying())
        avatarAnimator->SetFloat("sitting_upright", raisedPercent);
    else if (avatarSitter->isSitting())
        avatarAnimator->SetFloat("sitting_upright", uprightness);
}

void InteractiveBed::FollowMovement() {
    for (std::optional<Helpers::FloatInterpolaterer>* move : {&raising, &lowering}) {
        if (!*move) continue;
        // Read before the value is applied, so a move that has just ended still writes its last
        // value once before it is cleared. While the raise runs, the return below keeps a lowering
        // from being applied in the same frame.
        const bool running = (*move)->isActive();
        SetRaised((*move)->CurrentValue());
        if (running) return;
        move->reset();
    }
}

bool InteractiveBed::HasBlanket() const {
    return static_cast<bool>(blanketRenderer);
}

bool InteractiveBed::OccupantLies() const {
    // An avatar alone is not enough, because it is also set for someone who sits on the bed.
    return avatar && avatarSitter && avatarSitter->isLaying();
}

void InteractiveBed::SetBlanketRenderer() {
    Engine::SkinnedMeshRenderer* blanket = blanketRenderer.Get();
    if (!blanket) return;
    if (!OccupantLies()) {
        blanket->SetBlendShapeWeight(OccupiedShape, 0.f);
        blanket->SetBlendShapeWeight(OccupantSizeShape, 0.f);
        return;
    }
    blanket->SetBlendShapeWeight(OccupiedShape, FullShape);
    if (const auto* body = avatar->GetComponent<AttackableEntity>())
        blanket->SetBlendShapeWeight(OccupantSizeShape, body->bedSize);
    // The raise is a fraction and the shape weight a percentage: 0.5 gives 50.
    blanket->SetBlendShapeWeight(HeadRaiseShape, raisedPercent * FullShape);
}

InteractiveObject::VerbTable InteractiveBed::getMenuOptions(bool fetchAll) {
    VerbTable verbs = InteractiveChair::getMenuOptions(fetchAll);
    if (fetchAll || (lieMountPoint && FreeForActor()))
        verbs.emplace_back("lie", [this](InteractiveObject* t) { return lieDown(t); });
    // The two limits leave a gap: at 0.9 only "lower bed" is offered, at 0.1 only "raise bed", and
    // at 0.5, as in the middle of a move, neither.
    if (bedAnimator && (fetchAll || raisedPercent > OfferLowerAbove))
        verbs.emplace_back("lower bed", [this](InteractiveObject* t) { return LowerBed(t); });
    if (bedAnimator && (fetchAll || raisedPercent < OfferRaiseBelow))
        verbs.emplace_back("raise bed", [this](InteractiveObject* t) { return RaiseBed(t); });
    return verbs;
}

std::string InteractiveBed::lieDown(InteractiveObject*) {
    // The present occupant passes this check, so someone sitting here can change to lying.
    if (occupied && avatar != interactingEntity) return SafeLocalize::Localize("ErrorMessage/Already taken");
    // Only someone who can lie here takes the bed; anyone else would keep it from everyone.
    if (!TakeActorsSitter()) return SafeLocalize::Localize("ErrorMessage/I cant");
    avatar = interactingEntity;
    avatarSitter->LieDown(lieMountPoint.Get(), exitMountPoint.Get(), this);
    return "";
}

// The log entry and the germs come when the move starts, not when it ends. Germs are added only if
// the player is the one acting; another character working the bed leaves the player's hands as
// they were.
Helpers::FloatInterpolaterer InteractiveBed::StartMove(float from, float to, const char* action) {
    SessionActions::Log(action, objectName);
    // Working the bed's controls dirties the player's hands; it is never scored by itself.
    if (PlayerManager* player = Globals::playerManager.Get(); player && PlayerActs())
        player->AddHandGerms(RaiseGerms, false, "");
    return Helpers::FloatInterpolaterer(static_cast<float>(Engine::Time::time()), bedRaiseTime, from, to);
}

std::string InteractiveBed::RaiseBed(InteractiveObject*) {
    // Assigning replaces a raise already under way, and its time counts from now.
    raising = StartMove(0.f, 1.f, "raised bed");
    return "";
}

std::string InteractiveBed::LowerBed(InteractiveObject*) {
    lowering = StartMove(1.f, 0.f, "lowered bed");
    return "";
}

} // namespace Velmora
