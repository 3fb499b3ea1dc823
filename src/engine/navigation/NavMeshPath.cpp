/*
 * Sums the straight distances between neighbouring corners; with fewer than two corners the length
 * is 0.
 */
#include "engine/navigation/NavMeshPath.h"

#include <glm/geometric.hpp>

namespace Engine {

float NavMeshPath::Length() const {
    float length = 0.f;
    for (std::size_t i = 1; i < corners.size(); ++i) length += glm::distance(corners[i - 1], corners[i]);
    return length;
}

} // namespace Engine
