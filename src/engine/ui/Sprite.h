#pragma once

#include "engine/math/Vector.h"

#include <string>

namespace Engine {

// A named picture that images show; its size in pixels gives an image its natural size.
struct Sprite {
    std::string name;
    Vector2 size{0.f, 0.f};
};

} // namespace Engine
