/*
 * Turns the bone names given for a solid into joint indices, then gives vertices their normalized
 * influences from those joints. Choose comes first, as Weigh needs its non-empty list of valid
 * indices. The bones are held by reference, so their list must outlive this object and keep its
 * order.
 */
#include "SkinWeights.h"

#include "Attributes.h"

#include <algorithm>
#include <sstream>

namespace ModelGen {

namespace {

float DistanceToSegment(glm::vec3 point, glm::vec3 a, glm::vec3 b) {
    const glm::vec3 along = b - a;
    const float lengthSquared = glm::dot(along, along);
    // A bone whose head and tail coincide gets t = 0, which measures to the head instead of
    // dividing by zero.
    const float t = lengthSquared > 0.f ? std::clamp(glm::dot(point - a, along) / lengthSquared, 0.f, 1.f) : 0.f;
    return glm::length(point - (a + t * along));
}

} // namespace

std::vector<int> SkinWeights::Choose(const std::string& names) const {
    std::vector<int> chosen;
    std::istringstream words(names);
    std::string name;
    while (words >> name) {
        const auto found = std::find_if(bones.begin(), bones.end(), [&](const Bone& b) { return b.name == name; });
        if (found == bones.end()) throw DescriptionError("a solid names an unknown bone " + name);
        chosen.push_back(static_cast<int>(found - bones.begin()));
    }
    if (chosen.empty()) throw DescriptionError("a solid of a body names no bones");
    return chosen;
}

void SkinWeights::Weigh(Vertex& vertex, const std::vector<int>& chosen) const {
    std::vector<std::pair<float, int>> near;
    for (const int joint : chosen) {
        // The 0.01 keeps the divisor above zero for a vertex lying on the bone. Distances 0.09 and
        // 0.19 give 10000 and 625, normalized to about 0.94 and 0.06.
        const float distance = DistanceToSegment(vertex.position, bones[joint].head, bones[joint].tail) + 0.01f;
        near.emplace_back(1.f / (distance * distance * distance * distance), joint);
    }
    std::sort(near.begin(), near.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
    // Needs the descending sort above, so that the weakest influences are dropped.
    near.resize(std::min<std::size_t>(near.size(), 4));
    float total = 0.f;
    for (const auto& entry : near) total += entry.first;
    vertex.joints = {0, 0, 0, 0};
    vertex.weights = glm::vec4(0.f);
    for (std::size_t i = 0; i < near.size(); ++i) {
        vertex.joints[i] = static_cast<std::uint16_t>(near[i].second);
        vertex.weights[static_cast<int>(i)] = near[i].first / total;
    }
}

} // namespace ModelGen
