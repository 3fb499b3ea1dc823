#pragma once

#include "engine/model/LineRenderer.h"
#include "world/Walker.h"

#include <string>
#include <vector>

namespace Velmora {

// The player avatar's walker for tap-to-walk and scripted walks: a tap on a floor walks there,
// with one marker at the tapped spot (moved by the next tap, removed when the walk ends), a trail of
// path markers and a short lock against repeated taps; a tap elsewhere ends the walk. In custom-point
// mode a tap chooses the coordinates of a destination instead. It also writes the player's position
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
    // Scene setting: the walk's path shows as a line while the player walks.
    bool debugLine = false;
    Engine::Ref<Engine::LineRenderer> line;
    // Template of one path marker.
    std::string pathParticle;
    std::vector<Engine::Ref<Engine::GameObject>> pathParticles;
    bool drawPathParticles = true;
    // The top-down navigation view is open: taps reach farther, and only overhead floors.
    bool topDown = false;
    // The next tap chooses the coordinates of `customWalkerDestination`, which its editor owns.
    bool customWaypointMode = false;
    WalkerDestination* customWalkerDestination = nullptr;

    void Start() override;
    // After the frame's movement, so the debug line starts where the player is drawn.
    void LateUpdate() override;
    void OnEnable() override;
    void OnDisable() override;
    void Stop() override;
    void OnTargetReached() override;

    // One frame of tap-to-walk: `tapping` and where the tap started, from the gesture handler.
    void DoSimpleControlMovement(bool tapping, const Engine::Vector3& tapStart);
    // Walks to the point; the walk's requester is this walker.
    void walkTo(const Engine::Vector3& point);
    // Where a ray from the main camera through the screen point hits (zero for nothing); a floor
    // hit also starts a walk there, except in custom-point mode.
    Engine::Vector3 doRayScreenPoint(const Engine::Vector3& screenPosition);
    void LockAndTimedRelease(float duration);
    void LogLocation();

    // Path markers along the agent's current path, or along `corners`.
    void DrawPath();
    void DrawPath(const std::vector<Engine::Vector3>& corners);
    // Markers every `unitSize` metres from start towards end, `groundOffset` above the line.
    void DrawPathParticles(const Engine::Vector3& start, const Engine::Vector3& end, float unitSize,
                           float groundOffset);
    void clearPathParticles();

private:
    Engine::Routine LockFor(float duration);
    Engine::Routine LogLocationEvery(float seconds);
    Engine::Routine DrawPathAfter(float seconds);
    void PlaceIndicator(const Engine::Vector3& point);
    void ShowLine(bool shown) const;
    // The debug line from the player along the rest of `corners`.
    void DrawLine(const std::vector<Engine::Vector3>& corners) const;
    void SetBodyMovement(bool on) const;
    void WriteCustomPoint(const Engine::Vector3& point);

    // The one record of the player's tap walks: it keeps one target marker, moved walk after walk.
    WalkerDestination tapDestination;
};

} // namespace Velmora
