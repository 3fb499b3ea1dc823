/*
 * Finds scene files by name, reads them as XML and swaps the loaded scenes for a newly built one.
 * Both ways of loading meet in Activate: LoadScene parses at once and hands the swap to the World,
 * while LoadSceneAsync queues an operation that AdvanceLoads moves on stage by stage. The
 * registry, loaded scenes and operations belong to the current World, whereas the build steps sit
 * in a function static shared by the whole process.
 */
#include "engine/core/SceneManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneBuilder.h"
#include "engine/core/SceneManagerState.h"
#include "engine/core/World.h"
#include "engine/io/DataFolder.h"

#include <pugixml.hpp>

#include <filesystem>

namespace Engine {

namespace {
SceneManagerState& State() { return World::Current().scenes(); }
} // namespace

Scene& SceneManager::GetActiveScene() { return *State().active; }

void SceneManager::ScanRegistry() {
    auto& state = State();
    if (state.registryScanned) return;
    // Set before the walk, so a missing folder is warned about once and not at each lookup. A file
    // "Menu.xml" is registered as "Menu".
    state.registryScanned = true;
    const auto folder = DataFolder::ContentRoot() / "scenes";
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator(folder, ec))
        if (entry.path().extension() == ".xml")
            state.registry.emplace(entry.path().stem().string(), entry.path().string());
    if (ec) Log::Warning("SceneManager::ScanRegistry::No scene folder at " + folder.string() + ".");
}

bool SceneManager::HasScene(std::string_view name) {
    ScanRegistry();
    return State().registry.count(std::string(name)) > 0;
}

std::vector<std::string> SceneManager::SceneNames() {
    ScanRegistry();
    std::vector<std::string> names;
    for (const auto& [name, file] : State().registry) names.push_back(name);
    return names;
}

void SceneManager::RegisterScene(std::string_view name, std::string_view file) {
    ScanRegistry();
    // The scan has already run, so this assignment replaces a scanned file of the same name.
    State().registry[std::string(name)] = std::string(file);
}

Event<Scene&>& SceneManager::sceneLoaded() { return State().sceneLoaded; }

namespace {
std::vector<std::function<void(Scene&)>>& BuildSteps() {
    static std::vector<std::function<void(Scene&)>> steps;
    return steps;
}
} // namespace

void SceneManager::AddBuildStep(std::function<void(Scene&)> step) { BuildSteps().push_back(std::move(step)); }

// Returns null and fills error on failure. The document is shared so that a queued swap or an
// operation can keep it alive until Activate reads it.
std::shared_ptr<pugi::xml_document> SceneManager::ReadScene(std::string_view name, std::string& error) {
    ScanRegistry();
    auto found = State().registry.find(std::string(name));
    if (found == State().registry.end()) {
        error = "Scene '" + std::string(name) + "' is not in the scene registry.";
        return nullptr;
    }
    auto document = std::make_shared<pugi::xml_document>();
    auto result = document->load_file(found->second.c_str());
    // A file that parses but lacks the root is refused here, because Activate takes child("scene")
    // without checking it.
    if (!result || !document->child("scene")) {
        error = "Scene file " + found->second + " can't be read: " + (result ? "no <scene> root" : result.description());
        return nullptr;
    }
    return document;
}

void SceneManager::Activate(std::string_view name, const pugi::xml_document& document) {
    auto& state = State();
    // Unload every scene but the persistent one; their objects get OnDisable and OnDestroy.
    for (auto& scene : state.loaded) {
        while (!scene->roots.empty()) Object::DestroyImmediate(scene->roots.back().get());
        scene->loaded = false;
    }
    state.loaded.clear();
    state.loaded.push_back(std::make_unique<Scene>(std::string(name), state.registry[std::string(name)]));
    Scene& scene = *state.loaded.back();
    // Must come before the build: clear() has just destroyed the scene that active pointed at, and
    // objects woken by the build may ask for the active one.
    state.active = &scene;
    SceneBuilder::BuildScene(document.child("scene"), scene);
    for (const auto& step : BuildSteps()) step(scene);
    state.sceneLoaded.Invoke(scene);
}

// True means the file was read and its swap handed on; the scene need not be active yet.
bool SceneManager::LoadScene(std::string_view name) {
    std::string error;
    auto document = ReadScene(name, error);
    if (!document) {
        Log::Error("SceneManager::LoadScene::" + error);
        return false;
    }
    // Copies the name, since the caller's string_view may not last until the end of the frame.
    World::Current().AtEndOfFrame([sceneName = std::string(name), document] { Activate(sceneName, *document); });
    return true;
}

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(std::string_view name) {
    auto operation = std::make_shared<AsyncOperation>();
    operation->sceneName = name;
    State().inProgress.push_back(operation);
    return operation;
}

// Takes an operation at most one stage further per call: one call reads the file and sets progress
// to 0.9, and a later one activates the scene and sets 1, once allowSceneActivation is true.
void SceneManager::AdvanceLoads() {
    auto& state = State();
    // Walks a copy, because operations are erased from inProgress below and handlers run from here
    // may start further loads.
    auto loads = state.inProgress;
    for (auto& operation : loads) {
        using Stage = AsyncOperation::Stage;
        if (operation->stage == Stage::Read) {
            operation->document = ReadScene(operation->sceneName, operation->error);
            if (!operation->document) {
                Log::Error("SceneManager::LoadSceneAsync::" + operation->error);
                operation->failed = true;
                operation->stage = Stage::Finished;
            } else {
                operation->progress = 0.9f;
                operation->stage = Stage::Activate;
                continue;
            }
        } else if (operation->stage == Stage::Activate && operation->allowSceneActivation) {
            Activate(operation->sceneName, *operation->document);
            operation->document.reset();
            operation->progress = 1.f;
            operation->stage = Stage::Finished;
        }
        // A failed read gets here in the same call, so completed fires for failures too, with
        // failed already set.
        if (operation->stage == Stage::Finished && !operation->isDone) {
            operation->isDone = true;
            std::erase(state.inProgress, operation);
            operation->completed.Invoke(*operation);
        }
    }
}

} // namespace Engine
