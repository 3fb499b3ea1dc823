#pragma once

#include "core/Vector3Interpolater.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "world/Walker.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Engine {
class AudioSource;
class GameObject;
class Transform;
} // namespace Engine

namespace Velmora {
class InteractiveNPC;
class SpawnPoint;
class SpeechLine;
} // namespace Velmora

namespace Calyra {

class TakeableProduct;

// The dispensary's robot: an order sends it from its dock to the product's shelf, where a box
// labelled with the product appears in its hand; it carries the box to the hand-over waypoint,
// puts it down at the drop-off point and drives back to its dock, saying a line at each step.
class DispensingRobot : public Velmora::Walker {
public:
    enum Status : std::int32_t { Docked = 0, Fetching = 1, Delivering = 2 };
    using SpeechLines = std::vector<std::shared_ptr<Velmora::SpeechLine>>;

    std::int32_t status = Docked;
    Engine::Ref<TakeableProduct> product;
    Engine::Ref<Engine::GameObject> box;
    // The stored template of the box; it carries a PhysicalTakeableProduct.
    std::string boxTemplate;
    Engine::Ref<Engine::Transform> boxDropOff;
    Engine::Ref<Velmora::InteractiveNPC> inpc;
    SpeechLines orderReceivedSpeech;
    SpeechLines orderCollectedSpeech;
    SpeechLines orderDeliveredSpeech;
    SpeechLines returningSpeech;
    SpeechLines dockedSpeech;
    Engine::Ref<Engine::AudioSource> audioSource;
    Engine::ClipHandle startClip;
    Engine::ClipHandle reachedClip;
    Engine::ClipHandle deliveredClip;
    Engine::ClipHandle returningClip;
    Engine::ClipHandle dockClip;
    std::string robotDispensaryWaypoint = "Robot Dispensary Waypoint";
    bool interpolate = true;
    std::optional<Velmora::Helpers::Vector3Interpolater> interp;
    Engine::Ref<Engine::Transform> robotDockedFaceTarget;
    // The robot's hand, where boxes appear.
    Engine::Ref<Velmora::SpawnPoint> sp;
    float powerUpDelay = 2.5f;
    std::vector<Engine::Ref<Engine::GameObject>> thrusters;

    void Awake() override;
    void Update() override;
    void OnTargetReached() override;

    // Restarts the cycle with this product: the box goes to `boxDropOffPoint` beside the waypoint
    // named `robotDispensaryWaypointName`.
    void FetchProduct(TakeableProduct& product, const std::string& robotDispensaryWaypointName,
                      Engine::Ref<Engine::Transform> boxDropOffPoint);
    // The named scene object becomes the target; without one the robot switches itself off.
    void GoToWaypoint(const std::string& waypointName);
    // Flips every thruster on or off; the robot's animation calls it as it powers up and down.
    void ActivateThrusters();

private:
    void ArriveAtShelf();
    void ArriveAtCounter();
    void ArriveAtDock();
    void MakeBox();
    void PutBoxDown();
    void FinishGlide();
    void SettleBox(Engine::GameObject& settled);
    // After an arrival: the next target at 0.95 s and the drive at 1 s, on timers of their own.
    void DriveOnTo(const std::string& waypointName);
    void Say(const SpeechLines& lines);
    void SetFlag(const char* flag, bool value);
    void MakeSpeech();
    // Timed calls of the current order, dropped when a new order comes.
    void After(Engine::Routine call);
    void CancelPendingCalls();

    std::vector<Engine::Coroutine> pendingCalls;
};

} // namespace Calyra
