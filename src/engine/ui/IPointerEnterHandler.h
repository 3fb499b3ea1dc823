#pragma once

#include "engine/ui/PointerEventData.h"

namespace Engine {

// Implemented by a component that reacts when the pointer moves onto the object or one of its children.
class IPointerEnterHandler {
public:
    virtual ~IPointerEnterHandler() = default;
    virtual void OnPointerEnter(PointerEventData& eventData) = 0;
};

} // namespace Engine
