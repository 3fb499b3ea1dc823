#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector.h"
#include "engine/ui/BaseEventData.h"
#include "engine/ui/RaycastResult.h"

#include <vector>

namespace Engine {

// The state of the pointer through one press-move-release gesture.
class PointerEventData : public BaseEventData {
public:
    using BaseEventData::BaseEventData;

    Vector2 position{0.f, 0.f};
    Vector2 delta{0.f, 0.f};
    Vector2 pressPosition{0.f, 0.f};
    Vector2 scrollDelta{0.f, 0.f};

    RaycastResult pointerCurrentRaycast;
    RaycastResult pointerPressRaycast;
    // The objects the pointer is over: when it enters from nowhere, the deepest first and then its
    // ancestors; later entries are appended as they are entered and removed as they are left.
    std::vector<Ref<GameObject>> hovered;

    Ref<GameObject> pointerEnter;    // the deepest object entered
    Ref<GameObject> pointerPress;    // the handler that took the press (down or click)
    Ref<GameObject> rawPointerPress; // the object hit by the press, handler or not
    Ref<GameObject> pointerDrag;     // the handler that drags, if the press started on one

    bool eligibleForClick = false;
    bool dragging = false;
    int clickCount = 0;

    bool IsPointerMoving() const { return delta.x != 0.f || delta.y != 0.f; }
};

} // namespace Engine
