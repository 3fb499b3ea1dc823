#pragma once

#include "engine/ui/BaseEventData.h"

namespace Engine {

// Implemented by a component that reacts when the submit button goes down while the object is selected.
class ISubmitHandler {
public:
    virtual ~ISubmitHandler() = default;
    virtual void OnSubmit(BaseEventData& eventData) = 0;
};

} // namespace Engine
