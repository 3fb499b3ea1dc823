#include "core/LoadGameSystem.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/StaticResets.h"
#include "engine/core/Template.h"
#include "engine/core/TypeRegistry.h"
#include "engine/core/World.h"
#include "engine/math/Quaternion.h"

namespace Velmora {

ENGINE_REGISTER_TYPE(Velmora::LoadGameSystem, Engine::Behaviour, "Velmora.LoadGameSystem") {
    type.Field("gameSystem", &LoadGameSystem::gameSystem);
}

namespace {
Engine::StaticReset reset{[] { LoadGameSystem::isLoaded = false; }};
}

void LoadGameSystem::Awake() {
    if (gameSystem.empty() || isLoaded) return;
    Engine::Log::Info("The game system " + gameSystem + " wasn't loaded, loading it now...");
    StartCoroutine(LoadTheGameSystem(gameSystem));
}

Engine::Routine LoadGameSystem::LoadTheGameSystem(std::string templateName) {
    // A loading scene is still being put together this frame.
    if (Engine::SceneManager::GetActiveScene().name().find("Loading") != std::string::npos)
        co_await Engine::EndOfFrame();
    const Engine::Template* original = Engine::Template::Find(templateName);
    if (!original) {
        Engine::Log::Error("LoadGameSystem::There is no stored template called " + templateName + ".");
        co_return;
    }
    Engine::Object::Instantiate(*original, Engine::Vector3(0.f), Engine::IdentityRotation());
    isLoaded = true;
    Engine::Log::Info("The game system " + templateName + " is now loaded.");
    Engine::World::Current().BroadcastToAll("OnManagerLoaded");
}

} // namespace Velmora
