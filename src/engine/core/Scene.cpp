/*
 * Defines the parts of Scene that need the full GameObject type.
 */
#include "engine/core/Scene.h"

#include "engine/core/GameObject.h"

namespace Engine {

Scene::Scene(std::string name, std::string path) : sceneName(std::move(name)), scenePath(std::move(path)) {}

// Destroying the roots' unique_ptrs needs GameObject to be complete, as it is here.
Scene::~Scene() = default;

std::vector<GameObject*> Scene::GetRootGameObjects() const {
    std::vector<GameObject*> out;
    out.reserve(roots.size());
    for (const auto& root : roots) out.push_back(root.get());
    return out;
}

} // namespace Engine
