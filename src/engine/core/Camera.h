#pragma once

#include "engine/core/Behaviour.h"
#include "engine/math/Ray.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector.h"

#include <vector>

namespace Engine {

// A view into the world from its object's position along its forward axis (+z), onto the whole
// screen (Screen::width x height, the headless size when no window runs). Screen points are pixels
// from the bottom left.
class Camera final : public Behaviour {
public:
    bool orthographic = false;
    float fieldOfView = 60.f;     // vertical, in degrees
    float orthographicSize = 5.f; // half the view's height, in metres
    float nearClipPlane = 0.3f;
    float farClipPlane = 1000.f;
    float depth = 0.f; // cameras draw in increasing depth
    // The part of the screen the camera draws on, in fractions of the screen (letterboxing).
    Rect rect{0.f, 0.f, 1.f, 1.f};

    // The first enabled camera on an active object tagged "MainCamera"; nullptr when none.
    static Camera* main();
    // Every enabled camera on an active object, in increasing depth (scene order among equals).
    static std::vector<Camera*> allCameras();

    float aspect() const;
    // The ray from the near plane through the screen point (z is ignored).
    Ray ScreenPointToRay(const Vector3& screenPoint) const;
    // The point's pixels on the screen; z is its distance in front of the camera (negative behind).
    Vector3 WorldToScreenPoint(const Vector3& worldPoint) const;
    // The world point at the screen point, z metres in front of the camera.
    Vector3 ScreenToWorldPoint(const Vector3& screenPoint) const;

private:
    // Half the view's width and height at one metre (perspective) or in metres (orthographic).
    Vector2 HalfExtents() const;
};

} // namespace Engine
