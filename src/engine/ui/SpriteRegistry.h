#pragma once

#include "engine/ui/Sprite.h"

#include <string_view>

namespace Engine {

// The pictures known by name, so that scene data and code refer to a picture by its name. The PNG
// files of the content folder's "sprites" folder are known by their file names without ".png".
class SpriteRegistry {
public:
    // A picture of the same name is replaced.
    static void Register(Sprite sprite);
    static const Sprite* Find(std::string_view name);
};

} // namespace Engine
