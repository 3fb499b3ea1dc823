#pragma once

#include "engine/core/Behaviour.h"
#include "engine/math/Color.h"
#include "engine/math/Vector.h"

namespace Engine {

// Draws the graphic on its object a second time behind it, shifted, in the effect colour.
class Outline : public Behaviour {
public:
    Color effectColor{0.f, 0.f, 0.f, 0.5f};
    // Canvas units to the right and up.
    Vector2 effectDistance{1.f, -1.f};
    // The outline's alpha is multiplied by the graphic's.
    bool useGraphicAlpha = true;
};

} // namespace Engine
