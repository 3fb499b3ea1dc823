#pragma once

#include "engine/math/Vector.h"

#include <cstdint>
#include <vector>

namespace tinygltf {
class Model;
}

namespace Engine {

// Reads a glTF accessor's elements as numbers, whatever their stored type and stride; normalised
// integers become 0..1. An accessor that points outside its buffer, or is not `width` numbers
// wide, reads as nothing.
class GltfAccessor {
public:
    static std::vector<float> Floats(const tinygltf::Model& model, int accessor, int width);
    static std::vector<std::uint32_t> Integers(const tinygltf::Model& model, int accessor, int width);
    static std::vector<Vector3> Vectors(const tinygltf::Model& model, int accessor);
};

} // namespace Engine
