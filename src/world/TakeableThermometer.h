#pragma once

#include "world/TakeableProjectileWeapon.h"

namespace Velmora {

// Held like an instrument but pointed at a character to read its temperature; never an attack.
class TakeableThermometer : public TakeableProjectileWeapon {
public:
    VerbTable getMenuOptions(bool fetchAll) override;
    std::string UseOn(InteractiveObject* target) override;
};

} // namespace Velmora
