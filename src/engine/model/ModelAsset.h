#pragma once

#include "engine/animation/AnimationClip.h"
#include "engine/math/Color.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector.h"

#include <glm/mat4x4.hpp>

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

// A glTF model as the engine uses it, headless or drawn: the node tree at rest, meshes with their
// blend shapes, one skin and the clips. Read once and shared; nothing in it changes afterwards.
class ModelAsset {
public:
    struct Node {
        std::string name;
        int parent = -1;
        Vector3 position{0.f};
        Quaternion rotation = IdentityRotation();
        Vector3 scale{1.f};
        int mesh = -1;
        bool skinned = false;
    };
    struct Material {
        std::string name;
        Color colour{1.f, 1.f, 1.f, 1.f};
        bool blend = false; // see-through, drawn after what is solid
    };
    struct Primitive {
        int material = -1;
        std::vector<Vector3> positions;
        std::vector<Vector3> normals;
        std::vector<std::array<std::uint16_t, 4>> joints; // empty when not skinned
        std::vector<glm::vec4> weights;
        std::vector<std::uint32_t> indices;
        std::vector<std::vector<Vector3>> shapeOffsets; // per blend shape, per vertex
    };
    struct Mesh {
        std::string name;
        std::vector<Primitive> primitives;
        std::vector<std::string> blendShapeNames;
        int blendShapeCount() const { return static_cast<int>(blendShapeNames.size()); }
    };

    std::string name;
    std::vector<Node> nodes; // parents before children
    std::vector<Material> materials;
    std::vector<Mesh> meshes;
    std::vector<int> joints;                 // node indices of the skin, in its order
    std::vector<glm::mat4> inverseBindMatrices; // one per joint
    std::vector<AnimationClip> clips;

    // -1 when there is none of that name.
    int FindNode(std::string_view nodeName) const;
    int FindMesh(std::string_view meshName) const;
    const AnimationClip* FindClip(std::string_view clipName) const;
    // A node's rest pose relative to the model's origin.
    glm::mat4 RestMatrix(int node) const;
};

} // namespace Engine
