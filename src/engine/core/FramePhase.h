#pragma once

namespace Engine {

// Points in a frame where engine services (physics, input, navigation, animation, rendering) run
// their step. Navigation agents move after Update and the routines, so destinations set there take
// effect in the same frame.
enum class FramePhase { Physics, Triggers, Input, Navigation, Animation, Render };

} // namespace Engine
