#pragma once

namespace Engine {

// Wrap: lines break to the rectangle's width; Overflow: lines run past it.
enum class HorizontalWrapMode { Wrap, Overflow };
// Truncate: lines below the rectangle are not shown; Overflow: they run past it.
enum class VerticalWrapMode { Truncate, Overflow };

} // namespace Engine
