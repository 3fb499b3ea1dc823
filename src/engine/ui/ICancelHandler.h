#pragma once

#include "engine/ui/BaseEventData.h"

namespace Engine {

// Implemented by a component that reacts when the cancel button goes down while the object is selected.
class ICancelHandler {
public:
    virtual ~ICancelHandler() = default;
    virtual void OnCancel(BaseEventData& eventData) = 0;
};

} // namespace Engine
