/*
 * Gives a character its head, voice, lip sync and idle behaviours, and handles gifts, delayed
 * speech and coughing. Awake builds these in order: the head comes first, because the voice source
 * and the speech bubble are attached to it, and the lip sync then listens to that voice. Update
 * keeps the head near the skeleton's bone afterwards. Speech and coughs run as routines that wait
 * between steps, so the character's state can change while they are suspended.
 */
#include "world/InteractiveNPC.h"

#include "conversation/AutoTalker.h"
#include "conversation/Speech.h"
#include "conversation/SpeechBubbleController.h"
#include "conversation/SpeechLine.h"
#include "core/Globals.h"
#include "core/SessionActions.h"
#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Template.h"
#include "engine/core/TypeRegistry.h"
#include "scenario/Scenario.h"
#include "world/AttackableEntity.h"
#include "world/AutoBlinker.h"
#include "world/ConversationGaze.h"
#include "world/LipSync.h"
#include "world/TakeableCup.h"

#include <array>
#include <cmath>
#include <string_view>
#include <typeinfo>
#include <utility>

namespace Velmora {

using Engine::Log;

ENGINE_REGISTER_TYPE(Velmora::InteractiveNPC, Velmora::Conversationalist, "Velmora.InteractiveNPC") {
    type.Field("head", &InteractiveNPC::head).Field("headTarget", &InteractiveNPC::headTarget);
}

namespace {
// The head follows the bone once it is this far above or below it, in metres.
constexpr float HeadFollowHeight = 0.1f;
// Skeletons as the body templates name them, with and without the armature root and the head's
// axis helpers.
constexpr std::array<std::string_view, 4> HeadBonePaths{
    "mixamorig:Hips/mixamorig:Spine/mixamorig:Spine1/mixamorig:Spine2/mixamorig:Neck/mixamorig:Head",
    "Armature/mixamorig:Hips/mixamorig:Spine/mixamorig:Spine1/mixamorig:Spine2/mixamorig:Neck/mixamorig:Head",
    "mixamorig:Hips/mixamorig:Spine/mixamorig:Spine1/mixamorig:Spine2/mixamorig:Neck/"
    "mixamorig:Head_OffsetAxis/mixamorig:Head_FixedAxis/mixamorig:Head",
    "Armature/mixamorig:Hips/mixamorig:Spine/mixamorig:Spine1/mixamorig:Spine2/mixamorig:Neck/"
    "mixamorig:Head_OffsetAxis/mixamorig:Head_FixedAxis/mixamorig:Head",
};
} // namespace

void InteractiveNPC::Awake() {
    Conversationalist::Awake();
    // A character without an id gets none of the parts set up below.
    if (npcID.empty()) return;
    FindHead();
    // FindHead falls back to the root, so head is null below only for the narrator, who therefore
    // gets no voice source or body here.
    if (objectName == "NARRATOR") head = nullptr;
    if (!head) {
        Log::Warning("InteractiveNPC::Awake:: No head transform found for " + name() + ".");
        return;
    }
    SetUpVoice();
    // The voice is already in place at this point, so a disembodied character can still be heard
    // but gets no lip sync, blinking, gaze or body.
    if (disembodied) return;
    SetUpLipSync();
    // Each component is added only when the object has none, so one set up in the scene keeps its
    // settings.
    if (!autoTalker) autoTalker = gameObject().GetComponent<AutoTalker>();
    if (!autoTalker) autoTalker = gameObject().AddComponent<AutoTalker>();
    if (!gameObject().GetComponent<AutoBlinker>()) gameObject().AddComponent<AutoBlinker>();
    if (!gameObject().GetComponent<ConversationGaze>()) gameObject().AddComponent<ConversationGaze>();
    AttackableEntity* body = gameObject().GetComponent<AttackableEntity>();
    if (!body) body = gameObject().AddComponent<AttackableEntity>();
    body->SetNpc(this);
    attackableEntity = body;
}

void InteractiveNPC::SetUpVoice() {
    Engine::GameObject& headObject = head->gameObject();
    Engine::AudioSource* source = headObject.GetComponent<Engine::AudioSource>();
    // Only a source made here is set not to loop or play on awake; one already on the head keeps
    // its own settings.
    if (!source) {
        source = headObject.AddComponent<Engine::AudioSource>();
        source->playOnAwake = false;
        source->loop = false;
    }
    voiceSource = source;
    if (Engine::GameObject* bubble = speechBubbleObject.Get())
        bubble->transform().SetParent(head.Get(), false);
    else
        Log::Info("InteractiveNPC::Awake:: " + name() + " had no speech bubble made for its head.");
}

void InteractiveNPC::SetUpLipSync() {
    auto* lips = gameObject().GetComponent<LipSync>();
    lipSyncComponent = lips;
    if (!lips) {
        Log::Info("InteractiveNPC::Awake:: " + name() + " has no lip sync: its lips and eyes will not move with its voice.");
        return;
    }
    // Needs voiceSource, so SetUpVoice must have run before.
    lips->audioSource = voiceSource.Get();
    lips->externalAnalysis = false;
}

void InteractiveNPC::Update() {
    const Engine::Transform* bone = headTarget.Get();
    Engine::Transform* carrier = head.Get();
    // Only the height difference counts. With the bone at 1.2 m and the head at 1.6 m, the 0.4 m
    // gap exceeds 0.1 and the head jumps to the bone; at 1.55 m the gap is 0.05 and the zero
    // vector means "stay". Small motions of the bone thus do not shake the head or the bubble. If
    // the bone itself serves as head, the gap is 0 and nothing moves.
    if (bone && carrier)
        desiredHeadTargetPosition = std::abs(bone->position().y - carrier->position().y) > HeadFollowHeight
                                        ? bone->position()
                                        : Engine::Vector3(0.f);
    if (carrier && desiredHeadTargetPosition != Engine::Vector3(0.f)) {
        carrier->SetPosition(desiredHeadTargetPosition);
        // The bubble's target is refreshed after the head has moved, and only during talk.
        if (isTalking)
            if (SpeechBubbleController* bubble = npcText.Get()) bubble->SetMoveTarget();
    }
    Conversationalist::Update();
}

void InteractiveNPC::Given(TakeableObject* t) {
    if (!t) return;
    SpeechBubbleController* bubble = npcText.Get();
    // Exactly a cup: a kind of cup of its own says what it is given for itself.
    if (typeid(*t) == typeid(TakeableCup)) {
        if (bubble) bubble->SetTextOverride(SpeechLine("Thanks."));
        // The event name carries the receiver's id, so an npcID of "anna" gives "cup.giveto.anna",
        // with the cup's fill as its value.
        if (Scenario* scenario = Globals::scenario.Get())
            scenario->NotifyEvents("cup.giveto." + npcID, static_cast<TakeableCup*>(t)->fill);
        return;
    }
    if (bubble) bubble->SetTextOverride(SpeechLine("I don't want that..."));
    SessionActions::Log("gave " + t->objectName + " to", objectName);
}

// The speech is taken by value as a shared pointer, so the suspended routine keeps it alive
// through the delay even if the caller lets go of it.
Engine::Routine InteractiveNPC::FireSpeech(std::shared_ptr<Speech> s) {
    co_await Engine::WaitForSeconds(s->delay);
    // Checked after the wait, because the character may have died during the delay.
    if (IsDead()) {
        Log::Info("InteractiveNPC::FireSpeech::" + npcID + " tried to talk while dead.");
        co_return;
    }
    SetSpeech(s->speechLines);
}

void InteractiveNPC::StopCoughing() {
    // The handle is emptied as it is handed over, so a second call finds nothing to stop.
    if (coughRoutine) StopCoroutine(std::exchange(coughRoutine, {}));
}

void InteractiveNPC::FindHead() {
    // A head given by the scene is kept, and no bone is searched for it.
    if (head) return;
    Engine::Transform* bone = nullptr;
    // The first path that matches wins.
    for (std::string_view path : HeadBonePaths)
        if ((bone = transform().Find(path))) break;
    if (bone) {
        headTarget = bone;
        if (const Engine::Template* fakeHead = Engine::Template::Find("FakeHead")) {
            // Made a child of the character's root and not of the bone, so it does not inherit the
            // bone's motion; Update moves it when the gap grows too large.
            Engine::GameObject* made = Object::Instantiate(*fakeHead, &transform());
            made->transform().SetPosition(bone->position());
            head = &made->transform();
        } else {
            Log::Error("InteractiveNPC::FindHead:: The stored template FakeHead is missing; " + name() +
                       " uses its head bone as head.");
            head = bone;
        }
    } else {
        headTarget = transform().Find("Head");
    }
    if (!head) {
        head = &transform();
        Log::Info("InteractiveNPC::FindHead:: Assumed the root as head for " + name() + ".");
    }
}

void InteractiveNPC::SetCoughing(float freq, bool isWet, float severity) {
    coughFreq = freq;
    coughIsWet = isWet;
    coughSeverity = severity;
    // The old routine must end first, or two would cough side by side. The fields above are set
    // before the new one starts, as it reads them.
    if (coughRoutine) StopCoroutine(coughRoutine);
    coughRoutine = StartCoroutine(Cough());
}

Engine::Routine InteractiveNPC::Cough() {
    // The fields are read again on each pass. A coughFreq of 8 means a cough and then 8 seconds of
    // waiting; 0 or less ends the routine without a cough.
    while (coughFreq > 0) {
        if (Engine::Animator* animator = gameObject().GetComponent<Engine::Animator>()) {
            animator->SetFloat("coughing", coughSeverity);
            animator->SetBool("wet_cough", coughIsWet);
            animator->SetTrigger("cough");
        }
        co_await Engine::WaitForSeconds(coughFreq);
    }
}

} // namespace Velmora
