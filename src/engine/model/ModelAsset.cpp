/*
 * Looks up parts of a loaded model by name and composes rest poses up the node tree. The searches
 * are linear and share one helper.
 */
#include "engine/model/ModelAsset.h"

#include <glm/gtc/matrix_transform.hpp>

namespace Engine {

namespace {
// When several items share a name, the first wins.
template <typename Items> int IndexByName(const Items& items, std::string_view name) {
    for (std::size_t i = 0; i < items.size(); ++i)
        if (items[i].name == name) return static_cast<int>(i);
    return -1;
}
} // namespace

int ModelAsset::FindNode(std::string_view nodeName) const { return IndexByName(nodes, nodeName); }

int ModelAsset::FindMesh(std::string_view meshName) const { return IndexByName(meshes, meshName); }

const AnimationClip* ModelAsset::FindClip(std::string_view clipName) const {
    const int found = IndexByName(clips, clipName);
    // Points into `clips`, so it lasts no longer than the model.
    return found < 0 ? nullptr : &clips[static_cast<std::size_t>(found)];
}

glm::mat4 ModelAsset::RestMatrix(int node) const {
    glm::mat4 matrix(1.f);
    // Each ancestor is multiplied on the left, up to the root at parent -1. A child at x = 1 under
    // a parent at x = 5 with scale 2 ends at 1 * 2 + 5 = 7. A negative `node` gives the identity.
    for (int at = node; at >= 0; at = nodes[static_cast<std::size_t>(at)].parent) {
        const Node& n = nodes[static_cast<std::size_t>(at)];
        matrix = glm::translate(glm::mat4(1.f), n.position) * glm::mat4_cast(n.rotation) *
                 glm::scale(glm::mat4(1.f), n.scale) * matrix;
    }
    return matrix;
}

} // namespace Engine
