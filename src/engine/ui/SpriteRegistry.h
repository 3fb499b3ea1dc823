#pragma once

#include "engine/ui/Sprite.h"

#include <string_view>
#include <vector>

namespace Engine {

// The pictures known by name, so that scene data and code refer to a picture by its name. The PNG
// files of the content folder's "sprites" folder are known by their file names without ".png".
class SpriteRegistry {
public:
    // A picture of the same name is replaced.
    static void Register(Sprite sprite);
    static const Sprite* Find(std::string_view name);
    // The pictures of a sheet: those named after it, "_" and an index, from 0 up to the first
    // index missing.
    static std::vector<const Sprite*> FindSheet(std::string_view sheet);
};

} // namespace Engine
