/*
 * Searches a transform tree by recursion, one call per level, and stops at the first match.
 */
#include "core/TransformEx.h"

#include "engine/core/Transform.h"

namespace Velmora::Helpers {

Engine::Transform* TransformEx::FindRecursively(Engine::Transform& transform,
                                                const std::function<bool(Engine::Transform&)>& query) {
    if (query(transform)) return &transform;
    for (int i = 0; i < transform.childCount(); ++i)
        if (Engine::Transform* found = FindRecursively(*transform.GetChild(i), query)) return found;
    // A null result sends the caller's loop on to the next sibling.
    return nullptr;
}

} // namespace Velmora::Helpers
