#pragma once

#include "engine/ui/BaseEventData.h"

namespace Engine {

// Implemented by a component that reacts when the object becomes the selected one.
class ISelectHandler {
public:
    virtual ~ISelectHandler() = default;
    virtual void OnSelect(BaseEventData& eventData) = 0;
};

} // namespace Engine
