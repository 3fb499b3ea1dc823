#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

#include <memory>
#include <string>
#include <string_view>

namespace Velmora {

class Conversationalist;
class LoadTask;

// Puts the running scenario into its scene: loads the scene with a progress task, or only resets
// its objects when it is already loaded, then has the scenario spawn its characters and spawns the
// player. It sits on the managers object, which survives scene loads.
class SimSceneManager : public Engine::Behaviour {
public:
    static constexpr std::string_view NarratorId = "narrator";

    // The scene's narrator: a disembodied talking character set in the scene data; found in the
    // loaded scene when not set.
    Engine::Ref<Conversationalist> narrator;

    // The active scene was loaded by this manager and is ready.
    inline static bool sceneIsLoaded = false;
    // The task "Load scene" of a load in progress.
    inline static std::shared_ptr<LoadTask> loadTask;
    inline static Engine::Ref<SimSceneManager> instance;

    void Awake() override;

    // Starts loading `sceneName` on the registry's scene manager.
    static void LoadScene(const std::string& sceneName);
    // What follows once the scene is ready: the narrator, the characters, the player.
    static void OnSceneReady();
    // The player's avatar from the profile at the scenario's spawn point, else the one named after
    // the profile's default role.
    static void SpawnPlayer();

private:
    static Conversationalist* FindNarrator();
    // Every indexed interactive object back to its state at set-up.
    static void ResetInteractiveObjects();
    Engine::Routine DoLoad(std::string sceneName);
};

} // namespace Velmora
