#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector.h"

namespace Engine {
class GameObject;
class Transform;
} // namespace Engine

namespace Velmora {

// The first-person view: turns the camera carrier (pitch and yaw) and, while `rotateAvatar` is on,
// the avatar (yaw) from mouse, joystick or swipe input. The state is shared by the whole process so
// that menus, walking, posture and scripted looks can pause, resume, re-centre or aim the view.
class DisableableMouseLook : public Engine::Behaviour {
public:
    enum class RotationAxes : int { MouseXAndY = 0, MouseX = 1, MouseY = 2 };

    inline static Engine::Ref<DisableableMouseLook> self;
    inline static RotationAxes axes = RotationAxes::MouseXAndY;
    inline static float sensitivityX = 10.f;
    inline static float sensitivityY = 10.f;
    // Yaw limits in degrees: around the avatar's yaw in the two-axis mode, on the local yaw in the
    // yaw-only mode.
    inline static float minimumX = -360.f;
    inline static float maximumX = 360.f;
    inline static float minimumY = -60.f;
    inline static float maximumY = 60.f;
    inline static Engine::Ref<Engine::GameObject> rotatingObject;
    inline static Engine::Ref<Engine::GameObject> xRotatingObject;
    inline static bool rotateAvatar = true;
    // Pitch in degrees, positive looking up.
    inline static float rotationY = 0.f;
    inline static Engine::Vector2 rotationCurrent{0.f, 0.f};
    inline static Engine::Vector2 targetRotation{0.f, 0.f};
    inline static Engine::Vector2 currentVelocity{0.f, 0.f};
    inline static bool mouseLookPaused = true;
    inline static Engine::Vector3 lastLookAtPoint{0.f, 0.f, 0.f};

    // Seconds over which two-axis input is smoothed.
    float mouseSmooth = 0.04f;

    void Awake() override;
    void Update() override;

    static void Pause();
    // Resumes only once the player has an avatar.
    static void Unpause();
    // The view looks where the avatar faces.
    static void ResetFacing();
    // Aims the view at `target`; a target within 0.2 m of the last one is ignored unless
    // `overrideSafeties`.
    static void LookAt(const Engine::Transform* target, bool overrideSafeties);

private:
    static Engine::Transform* Carrier();
    static Engine::Transform* Avatar();
    void FollowAutomaticWalk(Engine::Transform& carrier) const;
    void TurnBothAxes(Engine::Transform& carrier);
    static void TurnYawOnly(Engine::Transform& carrier);
    static void TurnPitchOnly(Engine::Transform& carrier);
};

} // namespace Velmora
