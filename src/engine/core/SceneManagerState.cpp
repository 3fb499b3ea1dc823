/*
 * Starts a World with one loaded, active scene beside the persistent one.
 */
#include "engine/core/SceneManagerState.h"

#include "engine/core/Scene.h"

namespace Engine {

SceneManagerState::SceneManagerState() : persistent(std::make_unique<Scene>("DontDestroyOnLoad")) {
    loaded.push_back(std::make_unique<Scene>("Untitled"));
    active = loaded.front().get();
}

// Defined here because deleting the scenes needs the complete Scene type.
SceneManagerState::~SceneManagerState() = default;

} // namespace Engine
