/*
 * Turns a punch or a shot into score, sounds, animation and scenario events. Punched and Shot are
 * the entry points: they settle the score and start a coroutine, which plays the reaction a moment
 * later and then asks the scenario to end. The presence of npc separates a character from the
 * player's own avatar, and the dead flag makes both entry points ignore further hits. Before
 * applying a default consequence, the code notifies the scenario of an event and checks whether
 * the author scripted a response to it.
 */
#include "world/AttackableEntity.h"

#include "core/Globals.h"
#include "core/SafeLocalize.h"
#include "core/SessionActions.h"
#include "core/UserSettings.h"
#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/TypeRegistry.h"
#include "engine/text/CaseRules.h"
#include "scenario/Scenario.h"
#include "world/Conversationalist.h"
#include "world/PlayerManager.h"
#include "world/SfxManager.h"
#include "world/TakeableThermometer.h"

namespace Velmora {

using Engine::Log;

ENGINE_REGISTER_TYPE(Velmora::AttackableEntity, Engine::Behaviour, "Velmora.AttackableEntity") {
    type.Field("dead", &AttackableEntity::dead)
        .Field("pacifist", &AttackableEntity::pacifist)
        .Field("bedSize", &AttackableEntity::bedSize)
        .Method("Shot", &AttackableEntity::Shot)
        .Method("Punched", &AttackableEntity::Punched);
}

namespace {
constexpr int PunchPoints = -3;
constexpr int ShotPoints = -5;
constexpr float FleeEndDelay = 2.5f;
constexpr float ShotEndDelay = 5.f;

// Null while there is no scenario, so callers test the result before using it.
Scenario* Running() {
    return Globals::scenario.Get();
}
} // namespace

void AttackableEntity::Awake() {
    animator = gameObject().GetComponent<Engine::Animator>();
    if (!animator) Log::Info("Could not find animator on " + gameObject().name);
}

// Keeps npc and voiceSource in step: passing null clears both, which also silences Grunt.
void AttackableEntity::SetNpc(Conversationalist* character) {
    npc = character;
    voiceSource = character ? character->voiceSource.Get() : nullptr;
}

// The id is lowered before the lookup, so "Anna.shot" finds a response stored under "anna.shot".
// Keys in interactResponses have to be lower case to be found.
bool AttackableEntity::Scripted(const std::string& eventId) {
    return Scenario::interactResponses.contains(Engine::CaseRules::ToLowerInvariant(eventId));
}

// Does nothing without a character, so a hit on the player's avatar is not scored here; Shot adds
// that score event itself.
void AttackableEntity::AddFightingScore(int points) {
    Scenario* scenario = Running();
    const Conversationalist* character = npc.Get();
    if (!scenario || !character) return;
    scenario->AddScoreEvent(points, SafeLocalize::Localize("ScoreCard/Fighting is not the answer"),
                            SafeLocalize::Localize("ScoreCard/Attacked") + " " + character->objectName);
}

void AttackableEntity::Grunt() {
    Engine::AudioSource* source = voiceSource.Get();
    SfxManager* effects = Globals::sfxManager.Get();
    if (!source || !effects) return;
    // The voice is chosen from the object's name, whatever its case: "Old Woman 2" gets the female
    // grunt, and a name with neither word gets the male one.
    const std::string lowered = Engine::CaseRules::ToLowerInvariant(gameObject().name);
    const bool female =
        lowered.find("female") != std::string::npos || lowered.find("woman") != std::string::npos;
    source->PlayOneShot(effects->GetClip(female ? "Grunt_Female" : "Grunt_Male"));
}

void AttackableEntity::Flinch() {
    if (Engine::Animator* a = animator.Get()) a->SetTrigger("flinch1");
    Grunt();
}

// Plays the fall and the grunt only. The dead flag is set by Die, or by Shot for the player,
// before this runs.
void AttackableEntity::Death() {
    if (Engine::Animator* a = animator.Get()) a->SetBool("dying_backwards", true);
    Grunt();
}

void AttackableEntity::Punched() {
    // A dead or knocked-out body feels nothing more.
    if (dead) return;
    if (Conversationalist* character = npc.Get(); character && !pacifist) {
        AddFightingScore(PunchPoints);
        SessionActions::Log("punched", character->objectName);
    }
    if (SfxManager* effects = Globals::sfxManager.Get()) effects->PlaySfx("Punch_Impact");
    // The reaction is delayed: the flinch follows 0.2 seconds after the blow and the flight 0.5
    // seconds after that, so Flee runs about 0.7 seconds after the punch.
    StartCoroutine(PunchReaction());
}

Engine::Routine AttackableEntity::PunchReaction() {
    co_await Engine::WaitForSeconds(0.2f);
    Flinch();
    co_await Engine::WaitForSeconds(0.5f);
    Flee();
}

void AttackableEntity::Flee() {
    Scenario* scenario = Running();
    if (Conversationalist* character = npc.Get()) {
        const std::string fled = character->id + ".fled";
        if (scenario) scenario->NotifyEvents(fled);
        // The event has been sent by now, so a scripted response takes the place of the score, the
        // mood change and the walk away.
        if (!Scripted(fled)) {
            AddFightingScore(PunchPoints);
            character->SetMood(0, 0, 0.1f);
            WalkerDestination away;
            away.npcid = character->id;
            away.destination = "outside.left";
            away.speed = 2;
            away.delay = 1;
            away.nearbyRange = 0.9f;
            away.targetRange = 0.9f;
            away.closeDialog = true;
            // Started on the character, not on this body, so the walk belongs to the character's
            // own coroutines.
            character->StartCoroutine(character->SetDestination(away));
        }
    }
    if (scenario) scenario->EndScenario(FleeEndDelay);
}

// Handles a character and the player's avatar separately. For a character, a scripted response or
// the pacifist flag ends the matter after the log entry and the event; otherwise it loses 5 points
// and dies. The avatar is knocked out, unless "player.shot" is scripted.
void AttackableEntity::Shot(Engine::GameObject* gun) {
    if (dead) return;
    // Pointing the thermometer at someone is no attack.
    if (gun && gun->GetComponent<TakeableThermometer>()) return;
    Scenario* scenario = Running();
    if (Conversationalist* character = npc.Get()) {
        SessionActions::Log("shot", character->objectName);
        const std::string shot = character->id + ".shot";
        if (scenario) scenario->NotifyEvents(shot);
        if (Scripted(shot) || pacifist) return;
        AddFightingScore(ShotPoints);
        Die();
        return;
    }
    SessionActions::Log("shot", gameObject().name);
    if (scenario) scenario->NotifyEvents("player.shot");
    // Saved before the setting is forced on below. The dead flag stops a second shot from getting
    // here and storing the forced value as the player's own choice.
    origHeadBobSetting = UserSettings::headBob;
    if (Scripted("player.shot")) return;
    if (scenario) scenario->AddScoreEvent(ShotPoints, "You were knocked out.", "Attacked");
    UserSettings::headBob = true;
    StartCoroutine(ShotReaction());
    dead = true;
    if (Engine::Animator* a = animator.Get()) a->SetTrigger("dead");
}

void AttackableEntity::Die() {
    StartCoroutine(ShotReaction());
    if (Engine::Animator* a = animator.Get()) a->SetTrigger("dead");
    dead = true;
}

Engine::Routine AttackableEntity::ShotReaction() {
    co_await Engine::WaitForSeconds(0.2f);
    Death();
    // Only the avatar's shot changed the head bob setting, so only then is it put back, about 1.2
    // seconds after the shot.
    if (!npc) StartCoroutine(ResetHeadBobLater());
    if (Scenario* scenario = Running()) scenario->EndScenario(ShotEndDelay);
}

Engine::Routine AttackableEntity::ResetHeadBobLater() {
    co_await Engine::WaitForSeconds(1.f);
    ResetHeadBob();
}

void AttackableEntity::ResetHeadBob() {
    UserSettings::headBob = origHeadBobSetting;
}

} // namespace Velmora
