#pragma once

#include "engine/ui/Sprite.h"

#include <string_view>

namespace Engine {

// The pictures known by name, so that scene data and code refer to a picture by its name.
class SpriteRegistry {
public:
    // A picture of the same name is replaced.
    static void Register(Sprite sprite);
    static const Sprite* Find(std::string_view name);
};

} // namespace Engine
