#pragma once

namespace Engine {

// The way a slider or scrollbar grows as its value rises.
enum class FillDirection { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

inline int AxisOf(FillDirection direction) {
    return direction == FillDirection::LeftToRight || direction == FillDirection::RightToLeft ? 0 : 1;
}
inline bool IsReversed(FillDirection direction) {
    return direction == FillDirection::RightToLeft || direction == FillDirection::TopToBottom;
}

} // namespace Engine
