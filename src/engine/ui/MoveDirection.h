/*
 * Names the four directions of a move, with None for no direction.
 */
#pragma once

namespace Engine {

enum class MoveDirection { Left, Up, Right, Down, None };

} // namespace Engine
