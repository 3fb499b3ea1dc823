#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector.h"

namespace Engine {

// One object under a screen point. Results are ordered front first.
struct RaycastResult {
    Ref<GameObject> gameObject;
    Vector2 screenPosition{0.f, 0.f};
    int sortingOrder = 0; // of the canvas
    int depth = 0;        // drawing order within the canvas: later is in front

    bool isValid() const { return gameObject.Get() != nullptr; }
};

} // namespace Engine
