#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

#include <string>
#include <vector>

namespace Velmora {

class TakeableProjectileWeapon;

// The scene's hand-held instruments by name.
class WeaponManager : public Engine::Behaviour {
public:
    std::vector<Engine::Ref<TakeableProjectileWeapon>> weapons;

    // The first weapon whose object has this name; none when there is none.
    TakeableProjectileWeapon* GetWeapon(const std::string& name) const;
};

} // namespace Velmora
