#pragma once

#include "engine/ui/PointerEventData.h"

namespace Engine {

// Implemented by a component that reacts when a press on the object moves beyond the drag threshold.
class IBeginDragHandler {
public:
    virtual ~IBeginDragHandler() = default;
    virtual void OnBeginDrag(PointerEventData& eventData) = 0;
};

} // namespace Engine
