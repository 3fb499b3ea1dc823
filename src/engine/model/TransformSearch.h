#pragma once

#include "engine/core/Transform.h"

#include <string_view>

namespace Engine {

// Depth-first search below a transform (itself excluded) for the first object of a name.
class TransformSearch {
public:
    static Transform* FindDescendant(const Transform& root, std::string_view name);
};

} // namespace Engine
