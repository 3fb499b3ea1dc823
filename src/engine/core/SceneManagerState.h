#pragma once

#include "engine/core/AsyncOperation.h"
#include "engine/core/Event.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace Engine {

class Scene;

// The World's scenes: the loaded ones, the active one, the one that survives loads, the registry of
// shipped scene files by name, and loads in progress.
class SceneManagerState {
public:
    SceneManagerState();
    ~SceneManagerState();

    std::vector<std::unique_ptr<Scene>> loaded;
    Scene* active = nullptr;
    std::unique_ptr<Scene> persistent;
    Event<Scene&> sceneLoaded;
    std::vector<std::shared_ptr<AsyncOperation>> inProgress;
    std::map<std::string, std::string> registry; // scene name -> file
    bool registryScanned = false;
};

} // namespace Engine
