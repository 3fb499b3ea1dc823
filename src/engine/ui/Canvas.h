#pragma once

#include "engine/core/Behaviour.h"
#include "engine/math/Vector.h"

#include <vector>

namespace Engine {

// The root of a user-interface tree. A screen-space root canvas fills the screen: its size in canvas
// units is the screen size divided by `scaleFactor`.
class Canvas : public Behaviour {
public:
    enum class RenderMode { ScreenSpaceOverlay, ScreenSpaceCamera, WorldSpace };

    RenderMode renderMode = RenderMode::ScreenSpaceOverlay;
    float scaleFactor = 1.f;
    float referencePixelsPerUnit = 100.f;
    // Higher orders are drawn, and hit, in front.
    int sortingOrder = 0;

    // No canvas above this one.
    bool isRootCanvas() const;
    Canvas* rootCanvas();
    // The scale factor in use: never zero or negative, so sizes stay finite.
    float effectiveScaleFactor() const;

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
