/*
 * Finds a weapon in the list by the name of its game object.
 */
#include "world/WeaponManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "world/TakeableProjectileWeapon.h"

namespace Velmora {

ENGINE_REGISTER_TYPE(Velmora::WeaponManager, Engine::Behaviour, "Velmora.WeaponManager") {
    type.Field("weapons", &WeaponManager::weapons);
}

TakeableProjectileWeapon* WeaponManager::GetWeapon(const std::string& name) const {
    // Names must match exactly, case included; empty references are skipped, so the list may have
    // gaps.
    for (const auto& weapon : weapons)
        if (TakeableProjectileWeapon* w = weapon.Get(); w && w->gameObject().name == name) return w;
    return nullptr;
}

} // namespace Velmora
