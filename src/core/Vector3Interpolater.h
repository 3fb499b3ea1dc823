#pragma once

#include "core/TimedInterpolation.h"
#include "engine/math/Vector.h"

namespace Velmora::Helpers {

// A position or direction changing linearly over an interval of game time.
class Vector3Interpolater : public TimedInterpolation<Engine::Vector3> {
public:
    using TimedInterpolation::TimedInterpolation;
};

} // namespace Velmora::Helpers
