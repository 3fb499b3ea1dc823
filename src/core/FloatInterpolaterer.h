#pragma once

#include "core/TimedInterpolation.h"

namespace Velmora::Helpers {

// A float changing linearly over an interval of game time.
class FloatInterpolaterer : public TimedInterpolation<float> {
public:
    using TimedInterpolation::TimedInterpolation;
};

} // namespace Velmora::Helpers
