#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace Engine {
class Animator;
class GameObject;
class Transform;
} // namespace Engine

namespace Velmora {

// Sets up the player's avatar when it starts: the camera carrier on its head, the context menu,
// the mouse look, the menus, tutorial hints and the first player events. It keeps the camera
// carrier and the "Player Parent" object with the avatar every frame.
class PlayerNetworked : public Engine::Behaviour {
public:
    // Keep the camera carrier on the head every frame.
    bool mountOnHead = true;
    // Where characters look at the player.
    Engine::Ref<Engine::Transform> headMount;
    // The camera's place with head bob on, and with it off.
    Engine::Ref<Engine::Transform> cameraMount;
    Engine::Ref<Engine::Transform> cameraMountNoBob;
    Engine::Ref<Engine::Transform> playerParent;
    Engine::Ref<Engine::Animator> animator;
    // The camera carrier "AttachToPlayerHead".
    Engine::Ref<Engine::GameObject> ath;

    void Start() override;
    void LateUpdate() override;

    virtual void OnStartLocalPlayer();

private:
    // The body's head bone, which the mounts ride on so that the view sinks with a seated body.
    static constexpr const char* HeadBone = "mixamorig:Head";

    Engine::Transform* CameraPlace() const;
    void RideOnTheHead();
};

} // namespace Velmora
