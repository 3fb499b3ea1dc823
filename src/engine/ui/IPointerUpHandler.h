#pragma once

#include "engine/ui/PointerEventData.h"

namespace Engine {

// Implemented by a component that reacts when the press that started on the object ends.
class IPointerUpHandler {
public:
    virtual ~IPointerUpHandler() = default;
    virtual void OnPointerUp(PointerEventData& eventData) = 0;
};

} // namespace Engine
