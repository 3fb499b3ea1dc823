#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/World.h"

#include <vector>

namespace Engine {

// Scene-wide lookups by type, over every loaded scene (the persistent one last), each scene's
// objects depth-first in sibling order and each object's components in order.
class ObjectQueries {
public:
    template <typename T> static std::vector<T*> FindObjectsOfType(bool includeInactive = false) {
        std::vector<T*> found;
        for (Scene* scene : World::Current().loadedScenes())
            for (GameObject* root : scene->GetRootGameObjects()) {
                auto below = root->GetComponentsInChildren<T>(includeInactive);
                found.insert(found.end(), below.begin(), below.end());
            }
        return found;
    }

    template <typename T> static T* FindObjectOfType(bool includeInactive = false) {
        for (Scene* scene : World::Current().loadedScenes())
            for (GameObject* root : scene->GetRootGameObjects())
                if (T* found = root->GetComponentInChildren<T>(includeInactive)) return found;
        return nullptr;
    }
};

} // namespace Engine
