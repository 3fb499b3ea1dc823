#pragma once

#include "engine/core/Behaviour.h"

#include <string>

namespace Velmora {

// Shows every star of the card's rating row unselected each time the row is shown.
class ClearRatingStars : public Engine::Behaviour {
public:
    std::string unselectedStarSprite;

    void OnEnable() override;
};

} // namespace Velmora
