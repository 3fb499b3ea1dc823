#pragma once

#include "engine/ui/BaseEventData.h"

namespace Engine {

// Implemented by a component that reacts when the object stops being the selected one.
class IDeselectHandler {
public:
    virtual ~IDeselectHandler() = default;
    virtual void OnDeselect(BaseEventData& eventData) = 0;
};

} // namespace Engine
