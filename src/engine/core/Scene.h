/*
 * Declares the owner of a scene's root objects. Friend classes change the root list and loaded
 * flag directly; other code gets only read access.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

namespace Engine {

// A forward declaration is enough because the members that destroy or walk the roots are defined
// in the source file.
class GameObject;

// A loaded scene: a name and the root objects it owns.
class Scene {
public:
    explicit Scene(std::string name, std::string path = {});
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    const std::string& name() const { return sceneName; }
    const std::string& path() const { return scenePath; }
    bool isLoaded() const { return loaded; }

    // Returns a fresh list of non-owning pointers, so the caller may loop over it while the
    // scene's own list changes.
    std::vector<GameObject*> GetRootGameObjects() const;
    int rootCount() const { return static_cast<int>(roots.size()); }

private:
    friend class GameObject;
    friend class Transform;
    friend class World;
    friend class SceneManager;
    friend class Object;

    std::string sceneName;
    std::string scenePath;
    bool loaded = true;
    std::vector<std::unique_ptr<GameObject>> roots;
};

} // namespace Engine
