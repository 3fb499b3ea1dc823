#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector.h"

#include <vector>

namespace Engine {

class Camera;

// The root of a user-interface tree. A screen-space root canvas fills the screen, or with a
// `camera` that camera's part of it: its size in canvas units is those pixels divided by
// `scaleFactor`.
class Canvas : public Behaviour {
public:
    enum class RenderMode { ScreenSpaceOverlay, ScreenSpaceCamera, WorldSpace };

    RenderMode renderMode = RenderMode::ScreenSpaceOverlay;
    float scaleFactor = 1.f;
    float referencePixelsPerUnit = 100.f;
    // Higher orders are drawn, and hit, in front.
    int sortingOrder = 0;
    // A screen-space root canvas shown through this camera: drawn just after its picture, and
    // neither drawn nor hit while the camera is off. None (or gone): over every camera.
    Ref<Camera> camera;

    // No canvas above this one.
    bool isRootCanvas() const;
    Canvas* rootCanvas() const;
    // The scale factor in use: never zero or negative, so sizes stay finite.
    float effectiveScaleFactor() const;
    // The screen pixels a screen-space root canvas fills.
    Rect pixelRect() const;
    // Off its camera while that camera is off.
    bool shownThroughCamera() const;

    // The screen the canvases fill, in pixels.
    static Vector2 ScreenSize();

    // Every enabled canvas, in the order they were enabled.
    static const std::vector<Canvas*>& All();
    // Runs the layout pass now instead of waiting for the frame's.
    static void ForceUpdateCanvases();

    void OnEnable() override;
    void OnDisable() override;
};

} // namespace Engine
