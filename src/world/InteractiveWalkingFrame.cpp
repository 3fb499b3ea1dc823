/*
 * Sends a character to the walking frame and then makes the frame move with it until it lets go.
 * The use verb aims the walker at the mount point with ranges lent for this walk; WalkerArrived
 * gives them back and parents the frame to the walker. The stop verb undoes the parenting, and
 * ResetState also covers a walk still under way. Since avatar is set when the walk starts, it may
 * name a user who has not arrived yet.
 */
#include "world/InteractiveWalkingFrame.h"

#include "core/SafeLocalize.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/TypeRegistry.h"
#include "world/Walker.h"

namespace Velmora {

ENGINE_REGISTER_TYPE(Velmora::InteractiveWalkingFrame, Velmora::InteractiveObject,
                     "Velmora.InteractiveWalkingFrame") {
    type.Field("mountPoint", &InteractiveWalkingFrame::mountPoint)
        .Field("exitMountPoint", &InteractiveWalkingFrame::exitMountPoint)
        .Field("leftHandInteractPoint", &InteractiveWalkingFrame::leftHandInteractPoint)
        .Field("rightHandInteractPoint", &InteractiveWalkingFrame::rightHandInteractPoint)
        .Field("occupied", &InteractiveWalkingFrame::occupied)
        .Method("WalkerArrived", &InteractiveWalkingFrame::WalkerArrived);
}

namespace {
// The walk to the frame ends close to the mount point and counts as close from farther out.
constexpr float MountTargetRange = 1.f;
constexpr float MountNearbyRange = 3.f;

Walker* WalkerOf(Engine::GameObject* user) {
    return user ? user->GetComponent<Walker>() : nullptr;
}
} // namespace

void InteractiveWalkingFrame::Awake() {
    InteractiveObject::Awake();
    // A frame with no exit point of its own uses the mount point for both.
    if (!exitMountPoint) exitMountPoint = mountPoint;
    originalParentNode = transform().parent();
}

InteractiveObject::VerbTable InteractiveWalkingFrame::getMenuOptions(bool fetchAll) {
    VerbTable verbs = InteractiveObject::getMenuOptions(fetchAll);
    // With no mount point there is nowhere to walk to, so neither verb is offered, even with
    // fetchAll.
    if (!mountPoint) return verbs;
    if (!avatar || fetchAll) verbs.emplace_back("use", [this](InteractiveObject* t) { return use(t); });
    if (avatar || fetchAll) verbs.emplace_back("stop using", [this](InteractiveObject* t) { return stop_using(t); });
    return verbs;
}

std::string InteractiveWalkingFrame::use(InteractiveObject*) {
    if (occupied) return SafeLocalize::Localize("ErrorMessage/Already taken");
    Walker* w = WalkerOf(interactingEntity.Get());
    // Refused before anything is changed, so avatar and the walker's ranges stay as they were.
    if (!w || !mountPoint) return SafeLocalize::Localize("ErrorMessage/I cant");
    avatar = interactingEntity;
    w->targetReached = false;
    // Only this walk: the record the walker holds goes on serving the author's destinations.
    RestoreRanges();
    // Recorded only after an earlier loan is returned; otherwise a second use by the same walker
    // would save the lent 1 and 3 as its own ranges.
    lent = LentRanges{w, w->walkerDestination.targetRange, w->walkerDestination.nearbyRange};
    w->walkerDestination.targetRange = MountTargetRange;
    w->walkerDestination.nearbyRange = MountNearbyRange;
    w->SetTarget(&mountPoint->transform(), this);
    w->SetEnabled(true);
    return "";
}

void InteractiveWalkingFrame::WalkerArrived(Walker* w) {
    if (!w) return;
    Engine::Log::Info("Arrived at the walking frame");
    w->Stop();
    // Another walker arriving leaves the loan alone, as the ranges are not its own.
    if (lent && lent->walker == w) RestoreRanges();
    // An empty avatar or the arriving walker itself passes; only a different user turns the
    // arrival away.
    if (avatar && avatar != &w->gameObject()) {
        Engine::Log::Error("InteractiveWalkingFrame::WalkerArrived:: " + w->gameObject().name +
                           " arrived at InteractiveWalkingFrame, but it was already occupied.");
        return;
    }
    originalParentNode = transform().parent();
    w->AttachToWalkingFrame(this);
    transform().SetParent(&w->transform(), true);
    avatar = &w->gameObject();
}

std::string InteractiveWalkingFrame::stop_using(InteractiveObject*) {
    // Only the current user can let go; a request from anyone else changes nothing.
    if (avatar && avatar == interactingEntity) {
        transform().SetParent(originalParentNode.Get(), true);
        if (Walker* w = WalkerOf(avatar.Get())) w->DetachFromWalkingFrame(this);
        avatar = nullptr;
    }
    return "";
}

void InteractiveWalkingFrame::ResetState() {
    if (Walker* w = WalkerOf(avatar.Get())) {
        // The parent tells an attached frame from a walk still under way; only the first needs
        // detaching.
        if (transform().parent() == &w->transform()) w->DetachFromWalkingFrame(this);
        // A walk still on its way to the frame no longer ends here.
        if (w->requestingScript == this) w->requestingScript = nullptr;
    }
    RestoreRanges();
    avatar = nullptr;
    transform().SetParent(originalParentNode.Get(), true);
    // Comes after the change of parent, so the recorded position and rotation are applied last.
    InteractiveObject::ResetState();
}

void InteractiveWalkingFrame::RestoreRanges() {
    // If the walker is gone there is nothing to write back, but the record is dropped all the
    // same. With nothing lent the call has no effect.
    if (lent)
        if (Walker* w = lent->walker.Get()) {
            w->walkerDestination.targetRange = lent->targetRange;
            w->walkerDestination.nearbyRange = lent->nearbyRange;
        }
    lent.reset();
}

} // namespace Velmora
