/*
 * Searches depth first in child order, so a deep match under an earlier child wins over a direct
 * child that comes later.
 */
#include "engine/model/TransformSearch.h"

#include "engine/core/GameObject.h"

namespace Engine {

Transform* TransformSearch::FindDescendant(const Transform& root, std::string_view name) {
    for (int i = 0; i < root.childCount(); ++i) {
        Transform* child = root.GetChild(i);
        if (child->gameObject().name == name) return child;
        if (Transform* found = FindDescendant(*child, name)) return found;
    }
    return nullptr;
}

} // namespace Engine
