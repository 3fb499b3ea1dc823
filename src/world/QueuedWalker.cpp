/*
 * Walks a character through a list of waypoints by giving Walker one target at a time. Go starts
 * at the current index, and each arrival comes back through OnTargetReached, which moves on
 * directly or first runs the arrival coroutine. NextWaypoint then chooses between the next point,
 * removal, another round and a halt. The locked flag spans an arrival, so it must be cleared
 * before the next one can be handled.
 */
#include "world/QueuedWalker.h"

#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "scenario/AnimationOverrider.h"

namespace Velmora {

ENGINE_REGISTER_TYPE(Velmora::QueuedWalker, Velmora::Walker, "Velmora.QueuedWalker") {
    type.Field("queuedWaypoints", &QueuedWalker::queuedWaypoints)
        .Field("currentWaypoint", &QueuedWalker::currentWaypoint)
        .Field("loop", &QueuedWalker::loop)
        .Field("animateOnArrival", &QueuedWalker::animateOnArrival)
        .Field("arrivalAnimations", &QueuedWalker::arrivalAnimations)
        .Field("defaultWaitTime", &QueuedWalker::defaultWaitTime);
}

void QueuedWalker::Start() {
    // Each override stays off until ArrivalAnimation enables it at its own waypoint.
    for (const auto& animation : arrivalAnimations)
        if (animation) animation->SetEnabled(false);
}

Engine::Transform* QueuedWalker::Waypoint(int index) {
    Engine::Transform* waypoint = index >= 0 && index < static_cast<int>(queuedWaypoints.size())
                                      ? queuedWaypoints[index].Get()
                                      : nullptr;
    if (!waypoint)
        Engine::Log::Warning("QueuedWalker::Waypoint:: " + gameObject().name + " has no waypoint " +
                             std::to_string(index) + " to walk to");
    return waypoint;
}

void QueuedWalker::WalkTo(int index) {
    if (Engine::Transform* waypoint = Waypoint(index))
        SetTarget(waypoint->position(), nullptr);
    else
        Halt();
}

void QueuedWalker::Halt() {
    EndProgressCheck();
    targetReached = true;
    target = Engine::Vector3(0.f);
    if (animator && animator->HasParameter("Speed")) animator->SetFloat("Speed", 0.f);
}

void QueuedWalker::Go(Engine::Component* requester) {
    // A null requester keeps the one from an earlier call.
    if (requester) requestingScript = requester;
    WalkTo(currentWaypoint);
}

void QueuedWalker::OnTargetReached() {
    if (!locked) {
        locked = true;
        if (animateOnArrival)
            StartCoroutine(ArrivalAnimation());
        else
            NextWaypoint();
    }
    // Sent on every call, even while locked. Without an arrival animation NextWaypoint has already
    // run, so currentWaypoint may point to the following stop by now.
    SendArrived();
}

void QueuedWalker::NextWaypoint() {
    locked = false;
    Engine::Log::Info("Proceeding to next waypoint.");
    // With three waypoints, indices 0 and 1 advance, while index 2 falls through to the
    // end-of-list cases. There disappearOnArrival wins over loop.
    if (currentWaypoint + 1 < static_cast<int>(queuedWaypoints.size())) {
        WalkTo(++currentWaypoint);
    } else if (disappearOnArrival) {
        Engine::Object::Destroy(&gameObject());
    } else if (loop && !queuedWaypoints.empty()) {
        currentWaypoint = 0;
        WalkTo(currentWaypoint);
    } else {
        Halt();
    }
}

Engine::Routine QueuedWalker::ArrivalAnimation() {
    Stop();
    // The animation list may be shorter than the waypoint list; a stop without an entry just waits
    // for defaultWaitTime.
    Helpers::AnimationOverrider* animation = currentWaypoint < static_cast<int>(arrivalAnimations.size())
                                                 ? arrivalAnimations[currentWaypoint].Get()
                                                 : nullptr;
    if (animation) {
        animation->SetEnabled(true);
        co_await Engine::WaitForSeconds(animation->lengthOfCurrentAnimation(0));
        animation->SetEnabled(false);
    } else {
        co_await Engine::WaitForSeconds(defaultWaitTime);
    }
    locked = false;
    NextWaypoint();
}

} // namespace Velmora
