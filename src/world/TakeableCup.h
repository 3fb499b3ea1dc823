#pragma once

#include "world/TakeableObject.h"

namespace Velmora {

// A cup the player fills at a sink and hands to characters, who read how full it is.
class TakeableCup : public TakeableObject {
public:
    // 0 when empty, 1 once filled at a sink.
    float fill = 0;

    // A sink fills it; a character is given it. Anything else leaves the cup carried.
    std::string UseOn(InteractiveObject* target) override;
};

} // namespace Velmora
