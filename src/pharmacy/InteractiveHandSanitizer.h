#pragma once

#include "world/InteractiveSink.h"

namespace Calyra {

// The dispensary's hand sanitiser: the learner cleans their hands at it as at a sink.
class InteractiveHandSanitizer : public Velmora::InteractiveSink {};

} // namespace Calyra
