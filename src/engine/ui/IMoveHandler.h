#pragma once

#include "engine/ui/AxisEventData.h"

namespace Engine {

// Implemented by a component that reacts when a navigation move is made while the object is selected.
class IMoveHandler {
public:
    virtual ~IMoveHandler() = default;
    virtual void OnMove(AxisEventData& eventData) = 0;
};

} // namespace Engine
