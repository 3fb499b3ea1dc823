#pragma once

namespace Engine {

// Points in a frame where engine services (physics, input, animation, rendering) run their step.
enum class FramePhase { Physics, Triggers, Input, Animation, Render };

} // namespace Engine
