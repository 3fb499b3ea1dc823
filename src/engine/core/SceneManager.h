#pragma once

#include "engine/core/AsyncOperation.h"
#include "engine/core/Event.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

class Scene;

// Scenes by name from the registry of shipped scene files ("scenes/<name>.xml" in the content
// folder). Loading a scene replaces every loaded scene but the one that survives loads.
class SceneManager {
public:
    static Scene& GetActiveScene();
    static bool HasScene(std::string_view name);
    static std::vector<std::string> SceneNames();
    static void RegisterScene(std::string_view name, std::string_view file);

    // During a frame the load happens at its end; otherwise at once. False for an unknown scene.
    static bool LoadScene(std::string_view name);
    // Read over the following frames; the scene is activated when allowed.
    static std::shared_ptr<AsyncOperation> LoadSceneAsync(std::string_view name);

    static Event<Scene&>& sceneLoaded();
    // Work of the engine's services on a scene just built, before anyone hears it loaded (the
    // navigation mesh, so that scene-loaded handlers can place agents). For the life of the process.
    static void AddBuildStep(std::function<void(Scene&)> step);

    // Moves loads in progress one stage on; the World calls it after every frame.
    static void AdvanceLoads();

private:
    static void ScanRegistry();
    static std::shared_ptr<pugi::xml_document> ReadScene(std::string_view name, std::string& error);
    static void Activate(std::string_view name, const pugi::xml_document& document);
};

} // namespace Engine
