/*
 * OnEnable picks up the avatar and LateUpdate puts this object at the avatar's position plus the
 * offset. The offset is added in world space and the rotation is left alone, so the view does not
 * turn with the avatar.
 */
#include "world/NavMenuCameraController.h"

#include "core/Globals.h"
#include "engine/core/Camera.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "world/PlayerManager.h"

namespace Velmora {

ENGINE_REGISTER_TYPE(Velmora::NavMenuCameraController, Engine::Behaviour, "Velmora.NavMenuCameraController") {
    type.Field("avatar", &NavMenuCameraController::avatar)
        .Field("camera", &NavMenuCameraController::camera)
        .Field("offset", &NavMenuCameraController::offset);
}

void NavMenuCameraController::Awake() {
    camera = GetComponent<Engine::Camera>();
    // Set afresh here, so a value given before waking does not last.
    offset = Engine::Vector3(0.f, 11.f, 0.f);
}

void NavMenuCameraController::OnEnable() {
    const PlayerManager* player = Globals::playerManager.Get();
    avatar = player ? player->avatar : Engine::Ref<Engine::GameObject>();
    // Stays off until something enables it again, which repeats the lookup.
    if (!avatar) SetEnabled(false);
}

void NavMenuCameraController::LateUpdate() {
    if (const Engine::GameObject* body = avatar.Get())
        transform().SetPosition(body->transform().position() + offset);
}

} // namespace Velmora
