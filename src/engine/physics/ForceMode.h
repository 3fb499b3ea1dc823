#pragma once

namespace Engine {

// How AddForce reads its vector: a force or acceleration spread over the next step, or an impulse
// or velocity change applied at once.
enum class ForceMode { Force, Acceleration, Impulse, VelocityChange };

} // namespace Engine
