#pragma once

#include "ModelData.h"

#include <string>
#include <vector>

namespace ModelGen {

// A bone at rest, from its joint to where its first child (or its tip) begins, in model space.
struct Bone {
    std::string name;
    glm::vec3 head{0.f};
    glm::vec3 tail{0.f};
};

// Weights a vertex to the nearest of a solid's bones, at most four, falling off with the fourth
// power of the distance so that a limb bends smoothly at its joints and stays rigid between them.
class SkinWeights {
public:
    explicit SkinWeights(const std::vector<Bone>& bones) : bones(bones) {}

    // Joint indices of the bones named in a space-separated list.
    std::vector<int> Choose(const std::string& names) const;
    void Weigh(Vertex& vertex, const std::vector<int>& chosen) const;

private:
    const std::vector<Bone>& bones;
};

} // namespace ModelGen
