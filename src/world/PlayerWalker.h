#pragma once

#include "world/Walker.h"

#include <string>

namespace Velmora {

// The player avatar's walker for tap-to-walk and scripted walks: a tap on a floor walks there,
// with one marker at the tapped spot (moved by the next tap, removed when the walk ends) and a short
// lock against repeated taps; a tap elsewhere ends the walk. It also writes the player's position
// to the session log every 5 s for the life of the avatar.
class PlayerWalker : public Walker {
public:
    static constexpr int overheadFloorLayer = 14;

    float interactDistance = 20.f;
    // Template of the marker shown at the tapped spot.
    std::string floorClickIndicator;
    bool locked = false;
    Engine::Ref<Engine::GameObject> currentIndicator;
    float timeBetweenMovementClicks = 0.2f;
    // The top-down navigation view is open: taps reach farther, and only overhead floors.
    bool topDown = false;

    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void Stop() override;
    void OnTargetReached() override;

    // One frame of tap-to-walk: `tapping` and where the tap started, from the gesture handler.
    void DoSimpleControlMovement(bool tapping, const Engine::Vector3& tapStart);
    // Walks to the point; the walk's requester is this walker.
    void walkTo(const Engine::Vector3& point);
    // Where a ray from the main camera through the screen point hits (zero for nothing); a floor
    // hit also starts a walk there.
    Engine::Vector3 doRayScreenPoint(const Engine::Vector3& screenPosition);
    void LockAndTimedRelease(float duration);
    void LogLocation();

private:
    Engine::Routine LockFor(float duration);
    Engine::Routine LogLocationEvery(float seconds);
    void PlaceIndicator(const Engine::Vector3& point);

    // The one record of the player's tap walks: it keeps one target marker, moved walk after walk.
    WalkerDestination tapDestination;
};

} // namespace Velmora
