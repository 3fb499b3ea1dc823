/*
 * Lets a holder, the player or another entity, equip a weapon, aim it and fire it. equip saves the
 * weapon's pose and moves it to the hand mount, and unequip restores that pose. Shots go through
 * UseOn, which remembers the target in `targeted`, starts FireFor for the effects, sends "Shot" to
 * a target in range and notifies the scenario. The `firing` flag links the parts: UseOn sets it,
 * Update clears it once the control is no longer held, and FireFor watches it to end automatic
 * fire.
 */
#include "world/TakeableProjectileWeapon.h"

#include "core/GameSounds.h"
#include "core/Globals.h"
#include "core/SafeLocalize.h"
#include "core/SessionActions.h"
#include "core/UserSettings.h"
#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/TypeRegistry.h"
#include "engine/physics/Collider.h"
#include "scenario/Scenario.h"
#include "world/CarriedObject.h"
#include "world/ControlSchemeHandler.h"
#include "world/Conversationalist.h"
#include "world/PlayerManager.h"
#include "world/WeaponsSystem.h"

namespace Velmora {

// Unlike the base class's start values, which Awake records, startIsEquipped and startFiring are
// registered fields, and Awake leaves them alone.
ENGINE_REGISTER_TYPE(Velmora::TakeableProjectileWeapon, Velmora::TakeableObject, "Velmora.TakeableProjectileWeapon") {
    type.Field("animationState", &TakeableProjectileWeapon::animationState)
        .Field("fireAnimation", &TakeableProjectileWeapon::fireAnimation)
        .Field("firedParticles", &TakeableProjectileWeapon::firedParticles)
        .Field("firedSound", &TakeableProjectileWeapon::firedSound)
        .Field("rotationOffset", &TakeableProjectileWeapon::rotationOffset)
        .Field("positionOffset", &TakeableProjectileWeapon::positionOffset)
        .Field("isEquipped", &TakeableProjectileWeapon::isEquipped)
        .Field("automatic", &TakeableProjectileWeapon::automatic)
        .Field("range", &TakeableProjectileWeapon::range)
        .Field("appliedForce", &TakeableProjectileWeapon::appliedForce)
        .Field("explosive", &TakeableProjectileWeapon::explosive)
        .Field("explosionRadius", &TakeableProjectileWeapon::explosionRadius)
        .Field("startIsEquipped", &TakeableProjectileWeapon::startIsEquipped)
        .Field("startFiring", &TakeableProjectileWeapon::startFiring);
}

namespace {
// In seconds: the shortest time the effects run, and the interval at which automatic fire checks
// whether to go on.
constexpr float FireTime = 0.5f;

void Fire(const std::string& eventId) {
    if (Scenario* scenario = Globals::scenario.Get()) scenario->NotifyEvents(eventId);
}
} // namespace

void TakeableProjectileWeapon::Awake() {
    // Cleared before the base Awake records its start values, so that ResetState restores false
    // for all three and the plain "use", "use with" and "give to" stay off the normal menu.
    canUse = false;
    canUseWith = false;
    givable = false;
    TakeableObject::Awake();
    SetEffects(false);
}

void TakeableProjectileWeapon::ResetState() {
    // Tested here as well as in the base class, whose own test would come too late to protect the
    // two flags set below.
    if (!isIndexed) return;
    isEquipped = startIsEquipped;
    firing = startFiring;
    TakeableObject::ResetState();
}

InteractiveObject::VerbTable TakeableProjectileWeapon::getMenuOptions(bool fetchAll) {
    VerbTable verbs = TakeableObject::getMenuOptions(fetchAll);
    AddVerb(verbs, isTaken && !isEquipped, fetchAll, "equip", &TakeableProjectileWeapon::equip);
    AddVerb(verbs, isTaken && isEquipped, fetchAll, "unequip", &TakeableProjectileWeapon::unequip);
    // The player is never offered "fire" in the normal menu. For a taken and equipped weapon the
    // player sees "unequip" alone of these three, while another holder gets "unequip" and "fire".
    AddVerb(verbs, isTaken && isEquipped && !HeldByPlayer(), fetchAll, "fire", &TakeableProjectileWeapon::UseOn);
    return verbs;
}

// Needed beside the base class's own helper because a pointer to a member of this class does not
// convert to a pointer to a member of TakeableObject.
void TakeableProjectileWeapon::AddVerb(VerbTable& verbs, bool offered, bool fetchAll, const char* verb,
                                       std::string (TakeableProjectileWeapon::*handler)(InteractiveObject*)) {
    if (offered || fetchAll)
        verbs.emplace_back(verb, [this, handler](InteractiveObject* t) { return (this->*handler)(t); });
}

// The entity that last interacted comes first and the player's avatar is the fallback; nullptr
// when neither exists.
Engine::GameObject* TakeableProjectileWeapon::Holder() const {
    if (Engine::GameObject* entity = interactingEntity.Get()) return entity;
    return PlayerManager::Avatar();
}

bool TakeableProjectileWeapon::HeldByPlayer() const {
    const Engine::GameObject* holder = Holder();
    // The null test matters: with no holder and no avatar, two null pointers would compare equal
    // and count as the player.
    return holder && holder == PlayerManager::Avatar();
}

// The first match wins, so an avatar that has an InteractiveObject or a Conversationalist is
// reported by its objectName and not as "player".
std::string TakeableProjectileWeapon::EventName(Engine::GameObject& object) {
    if (const auto* interactive = object.GetComponent<InteractiveObject>()) return interactive->objectName;
    if (const auto* character = object.GetComponent<Conversationalist>()) return character->objectName;
    if (&object == PlayerManager::Avatar()) return "player";
    return object.name;
}

std::string TakeableProjectileWeapon::equip(InteractiveObject*) {
    Engine::GameObject* holder = Holder();
    const bool player = HeldByPlayer();
    // Both refusals apply to the player only, and come before the sound and any change of state.
    if (player && UserSettings::PG13mode) return SafeLocalize::Localize("ErrorMessage/PG13 mode is active");
    if (player && CarriedObject::carrying)
        return SafeLocalize::Localize("ErrorMessage/You already have something equipped");
    GameSounds::PlaySfx("Equip_Weapon");
    // Skipped when already equipped; otherwise the saved pose would be replaced by the pose in the
    // hand, and unequip could not put the weapon back.
    if (holder && !isEquipped) {
        auto* hands = holder->GetComponent<WeaponsSystem>();
        if (!hands) hands = holder->AddComponent<WeaponsSystem>();
        originalParent = transform().parent();
        originalRotation = transform().rotation();
        originalPosition = transform().position();
        // A holder without a right-hand mount still equips the weapon, but it is not moved.
        if (Engine::Transform* mount = hands->rightHandWeaponMount.Get()) {
            transform().SetParent(mount, true);
            // Both offsets are relative to the mount: with a zero rotationOffset the weapon takes
            // the mount's own rotation.
            transform().SetRotation(mount->rotation() * Engine::EulerRotation(rotationOffset));
            transform().SetPosition(mount->TransformPoint(positionOffset));
        }
        if (player) {
            CarriedObject::carrying = this;
            SessionActions::Log("equipped", gameObject().name);
        }
    }
    isEquipped = true;
    SetColliderEnabled(false);
    // Has to follow the change of isEquipped, which it copies to the animator.
    UpdateAnimationState();
    return "";
}

std::string TakeableProjectileWeapon::unequip(InteractiveObject*) {
    GameSounds::PlaySfx("Equip_Weapon");
    // The saved pose is only valid after an equip, so a weapon that is not equipped stays where it
    // is.
    if (isEquipped) {
        transform().SetParent(originalParent.Get(), true);
        transform().SetRotation(originalRotation);
        transform().SetPosition(originalPosition);
    }
    // Only the player's weapon occupies CarriedObject::carrying, so another holder's unequip must
    // not clear it.
    if (HeldByPlayer()) {
        CarriedObject::carrying.Reset();
        SessionActions::Log("unequipped", gameObject().name);
    }
    isEquipped = false;
    SetColliderEnabled(true);
    UpdateAnimationState();
    return "";
}

// An absent holder or animator is only logged; equipping goes on without the animation.
void TakeableProjectileWeapon::UpdateAnimationState() {
    Engine::GameObject* holder = Holder();
    Engine::Animator* animator = holder ? holder->GetComponent<Engine::Animator>() : nullptr;
    if (!animator) {
        Engine::Log::Info("TakeableProjectileWeapon::UpdateAnimationState::Could not animate equipping the weapon. "
                          "Couldn't find the animator for the interacting entity.");
        return;
    }
    animator->SetBool(animationState, isEquipped);
}

// A null target keeps the one from an earlier call. While firing is set no second routine is
// started, but each call still sends its own shot and event. For the player, objectName "pistol"
// and a target named "guard", the event is "player.pistol.Fire.guard"; without a target it is
// "player.pistol.Fire".
std::string TakeableProjectileWeapon::UseOn(InteractiveObject* target) {
    if (target) targeted = &target->gameObject();
    if (!firing) {
        firing = true;
        StartCoroutine(FireFor(FireTime));
    }
    Engine::GameObject* holder = Holder();
    const std::string prefix = (holder ? EventName(*holder) : std::string("player")) + "." + objectName + ".Fire";
    Engine::GameObject* aimed = targeted.Get();
    if (!aimed) {
        Fire(prefix);
        return "";
    }
    // The limit itself is out of reach: with a range of 10, a target at 9.9 is hit and one at
    // exactly 10 is not.
    if (glm::distance(aimed->transform().position(), transform().position()) < range)
        aimed->SendMessage("Shot", static_cast<Engine::Object*>(&gameObject()),
                           Engine::SendMessageOptions::DontRequireReceiver);
    // The shot may have taken the target with it.
    if (Engine::GameObject* still = targeted.Get()) Fire(prefix + "." + EventName(*still));
    return "";
}

// A target without an InteractiveObject is still shot: UseOn then gets nullptr and falls back on
// `targeted`, which was set here first.
std::string TakeableProjectileWeapon::FireAt(Engine::GameObject* target) {
    if (target) targeted = target;
    Engine::GameObject* aimed = targeted.Get();
    return UseOn(aimed ? aimed->GetComponent<InteractiveObject>() : nullptr);
}

// Only aims and ignores its argument. A later UseOn or FireAt with nullptr then shoots at the
// avatar.
std::string TakeableProjectileWeapon::TargetPlayer(Engine::GameObject*) {
    targeted = PlayerManager::Avatar();
    return "";
}

void TakeableProjectileWeapon::Update() {
    // FireFor sees the change at its next check, so automatic effects can run on for up to
    // FireTime after the release.
    if (firing && !ControlSchemeHandler::isHeld) firing = false;
}

Engine::Routine TakeableProjectileWeapon::FireFor(float time) {
    SetEffects(true);
    Engine::GameObject* holder = Holder();
    // Triggered once per routine, not once per interval of automatic fire.
    if (Engine::Animator* animator = holder ? holder->GetComponent<Engine::Animator>() : nullptr;
        animator && !fireAnimation.empty())
        animator->SetTrigger(fireAnimation);
    auto* audio = GetComponent<Engine::AudioSource>();
    if (audio && firedSound) {
        audio->clip = firedSound;
        // Looped so that the sound lasts as long as the firing; the Stop after the wait ends it.
        audio->loop = true;
        audio->Play();
    }
    // Waits at least once, so a single shot shows its effects for the full time. With time 0.5,
    // automatic fire released after 1.2 seconds ends at the third check, at about 1.5 seconds.
    do {
        co_await Engine::WaitForSeconds(time);
    } while (firing && automatic);
    SetEffects(false);
    if (audio) audio->Stop();
    firing = false;
}

void TakeableProjectileWeapon::SetEffects(bool on) {
    // Entries whose object no longer exists are skipped.
    for (const auto& effect : firedParticles)
        if (Engine::GameObject* object = effect.Get()) object->SetActive(on);
}

void TakeableProjectileWeapon::SetColliderEnabled(bool enabled) {
    if (auto* collider = GetComponent<Engine::Collider>()) collider->SetEnabled(enabled);
}

} // namespace Velmora
