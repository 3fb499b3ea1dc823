#pragma once

#include "engine/math/Vector.h"
#include "engine/ui/BaseEventData.h"
#include "engine/ui/MoveDirection.h"

namespace Engine {

// A navigation move: its direction and the raw axis values that made it.
class AxisEventData : public BaseEventData {
public:
    using BaseEventData::BaseEventData;

    MoveDirection moveDir = MoveDirection::None;
    Vector2 moveVector{0.f, 0.f};
};

} // namespace Engine
