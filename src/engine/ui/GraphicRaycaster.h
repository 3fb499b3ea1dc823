#pragma once

#include "engine/core/Behaviour.h"
#include "engine/math/Vector.h"
#include "engine/ui/RaycastResult.h"

#include <vector>

namespace Engine {

class Canvas;
class GameObject;

// Finds the graphics of its canvas under a screen point: active, enabled, hit-taking graphics whose
// canvas groups let hits through. A nested canvas with its own raycaster answers for its own graphics.
class GraphicRaycaster : public Behaviour {
public:
    // Appends the hits in drawing order (back first, `depth` counting up); the event system sorts them.
    void Raycast(const Vector2& screenPoint, std::vector<RaycastResult>& results) const;

    // Every enabled raycaster, in the order they were enabled.
    static const std::vector<GraphicRaycaster*>& All();

    void OnEnable() override;
    void OnDisable() override;

    // The raycaster in charge of `object`: the nearest enabled one on it or above it.
    static const GraphicRaycaster* OwnerOf(const GameObject& object);
};

} // namespace Engine
