/*
 * Offers a seat and hands whoever takes it to their own Sitter component, which is given the mount
 * point and this chair. The verb "sit" first fetches the actor's Sitter and animator, then starts
 * the sitting and records the occupant. The seat fields and both protected helpers also serve the
 * bed built on this class.
 */
#include "world/InteractiveChair.h"

#include "core/SafeLocalize.h"
#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "world/Sitter.h"

namespace Velmora {

ENGINE_REGISTER_TYPE(Velmora::InteractiveChair, Velmora::InteractiveObject, "Velmora.InteractiveChair") {
    type.Field("mountPoint", &InteractiveChair::mountPoint)
        .Field("exitMountPoint", &InteractiveChair::exitMountPoint)
        .Field("occupied", &InteractiveChair::occupied)
        .Field("uprightness", &InteractiveChair::uprightness);
}

void InteractiveChair::Awake() {
    InteractiveObject::Awake();
    if (!exitMountPoint) exitMountPoint = mountPoint;
}

bool InteractiveChair::FreeForActor() const {
    // The occupant counts as free to act here, so the menu still offers them the seat they hold.
    return !avatar || interactingEntity == avatar;
}

InteractiveObject::VerbTable InteractiveChair::getMenuOptions(bool fetchAll) {
    VerbTable verbs = InteractiveObject::getMenuOptions(fetchAll);
    if (fetchAll || (mountPoint && FreeForActor()))
        verbs.emplace_back("sit", [this](InteractiveObject* t) { return sitDown(t); });
    return verbs;
}

bool InteractiveChair::TakeActorsSitter() {
    Engine::GameObject* actor = interactingEntity.Get();
    // Both references are overwritten even on failure, then with none, so callers must stop on
    // false before they use avatarSitter.
    avatarSitter = actor ? actor->GetComponent<Sitter>() : nullptr;
    avatarAnimator = avatarSitter ? avatarSitter->animator : nullptr;
    return static_cast<bool>(avatarSitter);
}

std::string InteractiveChair::sitDown(InteractiveObject*) {
    // The menu check looks at avatar and not at this flag, so "sit" can be offered on a taken seat
    // and is refused here.
    if (occupied) return SafeLocalize::Localize("ErrorMessage/Already taken");
    if (!TakeActorsSitter()) return SafeLocalize::Localize("ErrorMessage/I cant");
    avatarSitter->SitDown(mountPoint.Get(), this, uprightness);
    avatar = interactingEntity;
    return "";
}

} // namespace Velmora
