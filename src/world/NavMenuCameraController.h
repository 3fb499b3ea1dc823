#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector.h"

namespace Engine {
class Camera;
class GameObject;
} // namespace Engine

namespace Velmora {

// Keeps the navigation menu's overhead camera above the player's avatar.
class NavMenuCameraController : public Engine::Behaviour {
public:
    Engine::Ref<Engine::GameObject> avatar;
    Engine::Ref<Engine::Camera> camera;
    Engine::Vector3 offset{0.f, 11.f, 0.f};

    void Awake() override;
    // Takes the player's avatar, or switches itself off when there is none.
    void OnEnable() override;
    // After the avatar's own frame work, so the view never lags a frame behind.
    void LateUpdate() override;
};

} // namespace Velmora
