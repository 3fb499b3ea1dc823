/*
 * The state lives in `open` and is mirrored to the animator's "Open" flag. The verbs and the
 * registered methods both end in DoOpen and DoClose, which check that the door may move, change
 * the state, play the sound and swap the default verb. They then start TestNSet, which blocks
 * further moves for a moment.
 */
#include "world/OpenableDoor.h"

#include "engine/animation/Animator.h"
#include "engine/audio/AudioClipLibrary.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/TypeRegistry.h"

namespace Velmora {

using Engine::Log;

// The registered names "OpenDoor" and "CloseDoor" lead to DoOpen and DoClose, not to the verb
// methods of those names, which take a target and return a string.
ENGINE_REGISTER_TYPE(Velmora::OpenableDoor, Velmora::InteractiveObject, "Velmora.OpenableDoor") {
    type.Field("initialised", &OpenableDoor::initialised)
        .Field("openSound", &OpenableDoor::openSound)
        .Field("closeSound", &OpenableDoor::closeSound)
        .Field("animator", &OpenableDoor::animator)
        .Field("openAnimation", &OpenableDoor::openAnimation)
        .Field("closeAnimation", &OpenableDoor::closeAnimation)
        .Field("open", &OpenableDoor::open)
        .Field("openOtherWay", &OpenableDoor::openOtherWay)
        .Field("locked", &OpenableDoor::locked)
        .Method("OpenDoor", &OpenableDoor::DoOpen)
        .Method("CloseDoor", &OpenableDoor::DoClose);
}

void OpenableDoor::Awake() {
    InteractiveObject::Awake();
    if (!animator) animator = Engine::Ref<Engine::Animator>(GetComponentInParent<Engine::Animator>(true));
    if (!animator) Log::Warning("OpenableDoor::Awake::No animator found for the door " + gameObject().name + ".");
    // Only these defaults give way to the door's own verb; any other one set beforehand is kept.
    if (defaultBehaviour.empty() || defaultBehaviour == "none" || defaultBehaviour == "examine")
        defaultBehaviour = open ? "close" : "open";
    if (animator) {
        animator->SetBool("OpenOtherWay", openOtherWay);
        animator->SetBool("Open", open);
    }
}

void OpenableDoor::Start() {
    // Brings the animator in line if `open` was changed directly after Awake.
    if (animator) animator->SetBool("Open", open);
}

InteractiveObject::VerbTable OpenableDoor::getMenuOptions(bool fetchAll) {
    VerbTable verbs;
    if (canExamine || fetchAll) verbs.emplace_back("examine", [this](InteractiveObject* t) { return examine(t); });
    if (canSmell || fetchAll) verbs.emplace_back("smell", [this](InteractiveObject* t) { return smell(t); });
    // Without fetchAll just one of "open" and "close" is offered. A locked door still lists
    // "open"; DoOpen is what refuses it.
    if (!open || fetchAll) verbs.emplace_back("open", [this](InteractiveObject* t) { return OpenDoor(t); });
    if (open || fetchAll) verbs.emplace_back("close", [this](InteractiveObject* t) { return CloseDoor(t); });
    return verbs;
}

// The result is the same whether the door moved or not; `open` tells which.
std::string OpenableDoor::OpenDoor(InteractiveObject*) {
    DoOpen();
    return "";
}

std::string OpenableDoor::CloseDoor(InteractiveObject*) {
    DoClose();
    return "";
}

bool OpenableDoor::HasAnimator(const char* caller) {
    if (animator) return true;
    if (!toldNoAnimator)
        Log::Warning(std::string("OpenableDoor::") + caller + "::The door " + gameObject().name +
                     " has no animator; it stays as it is.");
    toldNoAnimator = true;
    return false;
}

void OpenableDoor::PlaySound(const Engine::ClipHandle& sound) {
    if (!sound) return;
    auto* source = GetComponent<Engine::AudioSource>();
    // A sound still playing is not cut off: a door closed during its opening sound closes without
    // closeSound.
    if (!source || source->isPlaying()) return;
    source->clip = sound;
    source->Play();
}

void OpenableDoor::DoOpen() {
    // HasAnimator comes last, so its one warning is spent only on a door that would otherwise have
    // moved.
    if (!canInteract || locked || open || !HasAnimator("DoOpen")) return;
    animator->SetBool("Open", true);
    open = true;
    PlaySound(openSound);
    // The default follows the state only while it is the verb just used; a different default
    // stays.
    if (defaultBehaviour == "open") defaultBehaviour = "close";
    StartCoroutine(TestNSet());
}

void OpenableDoor::DoClose() {
    // `locked` is not asked here: an open door can be closed even when locked.
    if (!canInteract || !open || !HasAnimator("DoClose")) return;
    animator->SetBool("Open", false);
    PlaySound(closeSound);
    open = false;
    if (defaultBehaviour == "close") defaultBehaviour = "open";
    StartCoroutine(TestNSet());
}

// DoOpen and DoClose test canInteract, so a call within the 0.2 s is dropped, not queued. Both
// start this only while canInteract is true, so setting it to true at the end restores what was
// there.
Engine::Routine OpenableDoor::TestNSet() {
    canInteract = false;
    co_await Engine::WaitForSeconds(0.2f);
    canInteract = true;
}

} // namespace Velmora
