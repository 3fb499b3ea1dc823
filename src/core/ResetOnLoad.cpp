#include "core/ResetOnLoad.h"

#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"

namespace Velmora {

ENGINE_REGISTER_TYPE(Velmora::ResetOnLoad, Engine::Behaviour, "Velmora.ResetOnLoad") {
    type.Field("startPosition", &ResetOnLoad::startPosition)
        .Field("startRotation", &ResetOnLoad::startRotation)
        .Field("startScale", &ResetOnLoad::startScale)
        .Method("Reset", &ResetOnLoad::Reset);
}

void ResetOnLoad::OnEnable() {
    startPosition = transform().position();
    startRotation = transform().rotation();
    startScale = transform().localScale;
    // Owned by this component: dropped again when it is disabled or destroyed.
    Engine::SceneManager::sceneLoaded().Subscribe(*this, [this](Engine::Scene&) { Reset(); });
}

void ResetOnLoad::Reset() {
    transform().SetPositionAndRotation(startPosition, startRotation);
    transform().localScale = startScale;
}

} // namespace Velmora
