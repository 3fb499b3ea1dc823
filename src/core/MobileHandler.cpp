#include "core/MobileHandler.h"

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/TypeRegistry.h"

namespace Velmora {

ENGINE_REGISTER_TYPE(Velmora::MobileHandler, Engine::Behaviour, "Velmora.MobileHandler") {}

void MobileHandler::OnEnable() {
    // Owned by this component: dropped again when it is disabled or destroyed.
    Engine::SceneManager::sceneLoaded().Subscribe(*this, [this](Engine::Scene&) { OnSceneLoaded(); });
}

void MobileHandler::OnSceneLoaded() {
    if (Engine::GameObject* lights = Engine::GameObject::Find("Real Time Lights")) lights->SetActive(false);
}

} // namespace Velmora
