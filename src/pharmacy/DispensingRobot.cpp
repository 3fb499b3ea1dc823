/*
 * Runs a delivery as a chain of drives: an order sends the robot to a shelf, and each arrival does
 * the work of that stop, then plans the next drive until the dock is reached. The status field
 * tells an arrival which stop it is. The box rides on the spawn point and is set down either at
 * once or by a glide that Update advances. Delayed calls are kept in a list so that a new order
 * can cancel them.
 */
#include "pharmacy/DispensingRobot.h"

#include "conversation/SpeechBubbleController.h"
#include "conversation/SpeechLine.h"
#include "core/DelayedActions.h"
#include "core/SessionActions.h"
#include "engine/animation/Animator.h"
#include "engine/audio/AudioClipLibrary.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Template.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "pharmacy/PhysicalTakeableProduct.h"
#include "world/InteractiveNPC.h"
#include "world/SpawnPoint.h"

#include <algorithm>

namespace Calyra {

using Engine::Log;
using Velmora::Helpers::DelayedActions;

ENGINE_REGISTER_TYPE(Calyra::DispensingRobot, Velmora::Walker, "Calyra.DispensingRobot") {
    type.Field("boxTemplate", &DispensingRobot::boxTemplate)
        .Field("boxDropOff", &DispensingRobot::boxDropOff)
        .Field("audioSource", &DispensingRobot::audioSource)
        .Field("startClip", &DispensingRobot::startClip)
        .Field("reachedClip", &DispensingRobot::reachedClip)
        .Field("deliveredClip", &DispensingRobot::deliveredClip)
        .Field("returningClip", &DispensingRobot::returningClip)
        .Field("dockClip", &DispensingRobot::dockClip)
        .Field("robotDispensaryWaypoint", &DispensingRobot::robotDispensaryWaypoint)
        .Field("interpolate", &DispensingRobot::interpolate)
        .Field("robotDockedFaceTarget", &DispensingRobot::robotDockedFaceTarget)
        .Field("sp", &DispensingRobot::sp)
        .Field("powerUpDelay", &DispensingRobot::powerUpDelay)
        .Field("thrusters", &DispensingRobot::thrusters)
        .Method("ActivateThrusters", &DispensingRobot::ActivateThrusters);
}

namespace {
constexpr const char* DockWaypoint = "Robot Dock Waypoint";
constexpr float GlideSeconds = 0.5f;
// Must stay shorter than DriveOnDelay: the target is set at 0.95 s and the drive starts at 1 s.
// The other way round, the robot would set off before its new target is known.
constexpr float NextTargetDelay = 0.95f;
constexpr float DriveOnDelay = 1.f;
constexpr float BoxDrag = 0.1f;
const Engine::Vector3 BoxLyingAngles{0.f, 0.f, -90.f};

DispensingRobot::SpeechLines OneLine(const char* text, const Engine::ClipHandle& clip) {
    auto line = std::make_shared<Velmora::SpeechLine>(text);
    line->voice = clip;
    return {line};
}
} // namespace

void DispensingRobot::Awake() {
    inpc = GetComponent<Velmora::InteractiveNPC>();
    if (inpc)
        MakeSpeech();
    else
        Log::Warning("DispensingRobot::Awake::" + gameObject().name + " has no InteractiveNPC: it cannot talk.");
    // The source on this object replaces whatever the scene data put in the field.
    audioSource = GetComponent<Engine::AudioSource>();
    if (!audioSource) {
        auto* source = gameObject().AddComponent<Engine::AudioSource>();
        source->spatialBlend = 1.f;
        source->loop = false;
        source->playOnAwake = false;
        audioSource = source;
    }
    if (!sp) Log::Error("DispensingRobot::Awake::" + gameObject().name + " has no spawn point for its boxes.");
    Walker::Awake();
}

void DispensingRobot::MakeSpeech() {
    orderReceivedSpeech = OneLine("Received!", startClip);
    orderCollectedSpeech = OneLine("Collected!", reachedClip);
    orderDeliveredSpeech = OneLine("Delivered!", deliveredClip);
    returningSpeech = OneLine("Returning!", returningClip);
    dockedSpeech = OneLine("Charging!", dockClip);
}

void DispensingRobot::FetchProduct(TakeableProduct& ordered, const std::string& robotDispensaryWaypointName,
                                   Engine::Ref<Engine::Transform> boxDropOffPoint) {
    product = &ordered;
    robotDispensaryWaypoint = robotDispensaryWaypointName;
    boxDropOff = std::move(boxDropOffPoint);
    SetFlag("Powered", true);
    SetFlag("Holding", false);
    facingTarget = nullptr;
    // The waypoint is found by its object name: shelf 4 needs an object called "Shelf 4 Waypoint"
    // in the scene.
    const std::string shelfWaypoint = "Shelf " + std::to_string(ordered.shelf) + " Waypoint";
    Engine::GameObject* shelf = Engine::GameObject::Find(shelfWaypoint);
    if (!shelf) {
        Log::Error("DispensingRobot::FetchProduct::Could not find shelf waypoint " + shelfWaypoint);
        return;
    }
    // A new order starts over from the shelf, whatever the last one still had planned.
    CancelPendingCalls();
    Stop();
    SetTarget(&shelf->transform(), nullptr);
    // It powers up where it stands: no drive and no progress check until the delay is over.
    if (agent) agent->SetIsStopped(true);
    EndProgressCheck();
    After(DelayedActions::Void(powerUpDelay, [this] { Go(); }));
    status = Fetching;
    Say(orderReceivedSpeech);
    Velmora::SessionActions::Log("dispensing robot fetching product", ordered.objectName);
}

void DispensingRobot::OnTargetReached() {
    // While targetReached is set, the step for the stop is skipped and only the base class handles
    // the call, so one arrival does not make a second box.
    if (!targetReached) {
        switch (status) {
        case Fetching: ArriveAtShelf(); break;
        case Delivering: ArriveAtCounter(); break;
        // Docked is set on leaving the counter, so it also covers the drive back; this case is the
        // arrival at the end of it.
        default: ArriveAtDock(); break;
        }
    }
    Walker::OnTargetReached();
}

void DispensingRobot::ArriveAtShelf() {
    MakeBox();
    Say(orderCollectedSpeech);
    SetFlag("Holding", true);
    // Only plans the drive and returns, so the status below is already Delivering when the robot
    // sets off.
    DriveOnTo(robotDispensaryWaypoint);
    status = Delivering;
}

void DispensingRobot::ArriveAtCounter() {
    // If the drop-off point is gone, the box stays where it is, but the robot still speaks and
    // heads for the dock.
    if (Engine::Transform* dropOff = boxDropOff.Get()) {
        facingTarget = dropOff;
        if (box) PutBoxDown();
    } else {
        Log::Error("DispensingRobot::OnTargetReached::Box drop off position unknown. Cannot drop box.");
    }
    Say(orderDeliveredSpeech);
    DriveOnTo(DockWaypoint);
    status = Docked;
}

void DispensingRobot::ArriveAtDock() {
    Say(dockedSpeech);
    SetFlag("Powered", false);
    facingTarget = robotDockedFaceTarget;
}

void DispensingRobot::MakeBox() {
    Velmora::SpawnPoint* hand = sp.Get();
    if (!hand) {
        Log::Error("DispensingRobot::COULDN'T SPAWN BOX, NO SPAWN POINT FOUND!");
        return;
    }
    const TakeableProduct* ordered = product.Get();
    if (!ordered) {
        // The catalogue was reloaded on the way: there is nothing left to label a box with.
        Log::Warning("DispensingRobot::MakeBox::The ordered product is gone; no box is made.");
        return;
    }
    Engine::GameObject* made = hand->Spawn(Engine::Template::Find(boxTemplate), false);
    // A failed spawn ends here, before the box reference is changed or anything is labelled.
    if (!made) return;
    // A spawn point puts what it makes on the floor below it; the box belongs in the hand.
    made->transform().SetPosition(hand->transform().position());
    made->transform().SetParent(&hand->transform(), true);
    box = made;
    made->name = ordered->objectName;
    if (auto* boxed = made->GetComponent<PhysicalTakeableProduct>())
        boxed->BindTo(*ordered, false);
    else
        Log::Error("DispensingRobot::MakeBox::The box template " + boxTemplate + " has no PhysicalTakeableProduct.");
}

// Needs a live box and a live drop-off point, as both are used unchecked; ArriveAtCounter tests
// them just before the call.
void DispensingRobot::PutBoxDown() {
    Engine::Transform& held = box->transform();
    const Engine::Vector3 dropOff = boxDropOff->position();
    if (interpolate) {
        held.SetParent(nullptr, true);
        // The glide starts from where the hand holds the box now and lasts half a second.
        // SettleBox waits for FinishGlide, so a body added there cannot act on the box in mid-air.
        interp.emplace(static_cast<float>(Engine::Time::time()), GlideSeconds, held.position(), dropOff);
        return;
    }
    held.SetPosition(dropOff);
    held.SetParent(nullptr, true);
    SettleBox(*box);
}

void DispensingRobot::Update() {
    if (!interp) return;
    Engine::GameObject* gliding = box.Get();
    // The box may be removed during the glide; the glide is then dropped, since FinishGlide uses
    // the box unchecked.
    if (!gliding) {
        interp.reset();
        return;
    }
    if (interp->isActive()) {
        gliding->transform().SetPosition(interp->CurrentValue());
        return;
    }
    FinishGlide();
}

void DispensingRobot::FinishGlide() {
    // The last frame of an active glide can fall short of the end, so the box is put exactly on
    // the drop-off point.
    box->transform().SetPosition(interp->endValue);
    interp.reset();
    SettleBox(*box);
}

// Both ways of putting the box down end here: it is laid on its side, given a body and made solid.
void DispensingRobot::SettleBox(Engine::GameObject& settled) {
    settled.transform().SetRotation(Engine::EulerRotation(BoxLyingAngles));
    auto* body = settled.GetComponent<Engine::Rigidbody>();
    // A body the template brought along is reused, and its drag values are overwritten either way.
    if (!body) body = settled.AddComponent<Engine::Rigidbody>();
    body->drag = BoxDrag;
    body->angularDrag = BoxDrag;
    // Cleared only now, so with a glide the holding pose lasts until the box has landed.
    SetFlag("Holding", false);
    // A box template may bring its own collider, sized and switched off while the box is carried.
    auto* collider = settled.GetComponent<Engine::BoxCollider>();
    if (!collider) collider = settled.AddComponent<Engine::BoxCollider>();
    collider->SetEnabled(true);
}

// Only sets the target; driving starts with the separate Go call that DriveOnTo plans. A missing
// waypoint switches the whole robot object off.
void DispensingRobot::GoToWaypoint(const std::string& waypointName) {
    Engine::GameObject* waypoint = Engine::GameObject::Find(waypointName);
    if (!waypoint) {
        Log::Error("DispensingRobot::GoToWaypoint::Could not find waypointName, disabling.");
        gameObject().SetActive(false);
        return;
    }
    SetTarget(&waypoint->transform(), nullptr);
}

void DispensingRobot::DriveOnTo(const std::string& waypointName) {
    // The waypoint is looked up by name when the delay ends, not now. Both calls go through After,
    // so a new order cancels them together.
    After(DelayedActions::String(NextTargetDelay, [this](const std::string& name) { GoToWaypoint(name); },
                                 waypointName));
    After(DelayedActions::Void(DriveOnDelay, [this] { Go(); }));
}

void DispensingRobot::ActivateThrusters() {
    // Each effect is flipped from its own state, so a mixed set stays mixed; empty references are
    // skipped.
    for (const auto& thruster : thrusters)
        if (Engine::GameObject* effect = thruster.Get()) effect->SetActive(!effect->activeSelf());
}

void DispensingRobot::Say(const SpeechLines& lines) {
    if (!inpc) return;
    // Without a bubble the line is dropped silently, and the delivery goes on.
    if (Velmora::SpeechBubbleController* bubble = inpc->npcText.Get()) bubble->SetSpeech(lines);
}

void DispensingRobot::SetFlag(const char* flag, bool value) {
    if (Engine::Animator* body = animator.Get()) body->SetBool(flag, value);
}

void DispensingRobot::After(Engine::Routine call) {
    // Finished calls are removed before the new one is added, so the list does not grow from order
    // to order.
    std::erase_if(pendingCalls, [](const Engine::Coroutine& pending) { return !pending.IsRunning(); });
    pendingCalls.push_back(StartCoroutine(std::move(call)));
}

void DispensingRobot::CancelPendingCalls() {
    // Without this, a drive planned for the last order could still fire and replace the new shelf
    // target.
    for (const Engine::Coroutine& pending : pendingCalls)
        if (pending.IsRunning()) StopCoroutine(pending);
    pendingCalls.clear();
}

} // namespace Calyra
