#pragma once

#include "engine/audio/AudioClipLibrary.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector.h"
#include "world/TakeableObject.h"

#include <string>
#include <vector>

namespace Velmora {

// A carried instrument held in the hand and pointed at a target: equipped it sits in the holder's
// right-hand mount and poses the holder; used on a target in range it sends the target "Shot" and
// fires holder + "." + weapon + ".Fire." + target.
class TakeableProjectileWeapon : public TakeableObject {
public:
    std::string animationState = "pistol";
    std::string fireAnimation;
    std::vector<Engine::Ref<Engine::GameObject>> firedParticles;
    Engine::ClipHandle firedSound;
    Engine::Ref<Engine::Transform> originalParent;
    Engine::Vector3 originalPosition{};
    Engine::Quaternion originalRotation = Engine::IdentityRotation();
    Engine::Vector3 rotationOffset{};
    Engine::Vector3 positionOffset{};
    bool isEquipped = false;
    bool firing = false;
    bool automatic = true;
    float range = 20.f;
    float appliedForce = 100.f;
    bool explosive = false;
    float explosionRadius = 1.f;
    // Held weakly: a target may go with its scenario while aimed at.
    Engine::Ref<Engine::GameObject> targeted;
    bool startIsEquipped = false;
    bool startFiring = false;

    void Awake() override;
    void ResetState() override;
    VerbTable getMenuOptions(bool fetchAll) override;
    std::string UseOn(InteractiveObject* target) override;
    void Update() override;
    virtual std::string equip(InteractiveObject* target);
    virtual std::string unequip(InteractiveObject* target);

    std::string FireAt(Engine::GameObject* target);
    std::string TargetPlayer(Engine::GameObject* target);

protected:
    // The interacting entity, or the player's avatar when none is set.
    Engine::GameObject* Holder() const;
    bool HeldByPlayer() const;
    void UpdateAnimationState();
    // Adds `verb` to `verbs` when it is offered or every verb is asked for; handlers run virtually.
    void AddVerb(VerbTable& verbs, bool offered, bool fetchAll, const char* verb,
                 std::string (TakeableProjectileWeapon::*handler)(InteractiveObject*));
    // The name events give `object`: its interactive object's or character's name, else "player"
    // for the avatar, else the scene object's own name.
    static std::string EventName(Engine::GameObject& object);

private:
    Engine::Routine FireFor(float time);
    void SetEffects(bool on);
    void SetColliderEnabled(bool enabled);
};

} // namespace Velmora
