#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace ModelGen {

struct Vertex {
    glm::vec3 position{0.f};
    glm::vec3 normal{0.f, 1.f, 0.f};
    std::array<std::uint16_t, 4> joints{0, 0, 0, 0};
    glm::vec4 weights{1.f, 0.f, 0.f, 0.f};
    std::string part; // the named piece it belongs to, which shapes move
};

struct Material {
    std::string name;
    glm::vec4 colour{1.f};
};

// Triangles of one material; a mesh's shapes give each primitive a morph target apiece.
struct Primitive {
    int material = 0;
    std::vector<Vertex> vertices;
    std::vector<std::uint32_t> indices;
};

struct Mesh {
    std::string name;
    std::vector<Primitive> primitives;
    std::vector<std::string> shapeNames;
    // shapeOffsets[shape][primitive][vertex]
    std::vector<std::vector<std::vector<glm::vec3>>> shapeOffsets;
};

struct Node {
    std::string name;
    int parent = -1;
    glm::vec3 translation{0.f};
    glm::quat rotation{1.f, 0.f, 0.f, 0.f};
    glm::vec3 scale{1.f};
    int mesh = -1;
    bool skinned = false; // its mesh follows the skin's joints
};

// Samples of one node's translation or rotation, linearly interpolated.
struct Channel {
    int node = -1;
    bool rotation = true;
    std::vector<float> times;
    std::vector<glm::vec4> values; // xyz for translations, xyzw for rotations
};

// A message a clip player sends to the body's object when it passes `time`.
struct ClipEvent {
    float time = 0.f;
    std::string function;
};

struct Clip {
    std::string name;
    std::vector<Channel> channels;
    std::vector<ClipEvent> events;
};

struct ModelData {
    std::string name;
    std::vector<Material> materials;
    std::vector<Mesh> meshes;
    std::vector<Node> nodes; // parents before children
    std::vector<int> joints; // node indices of the skin, empty without one
    std::vector<Clip> clips;

    int MaterialIndex(const std::string& materialName) const;
};

} // namespace ModelGen
