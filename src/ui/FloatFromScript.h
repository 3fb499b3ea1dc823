#pragma once

#include "ui/NumberFromScript.h"

#include <cstdint>

namespace Velmora {

// Shows a decimal number bound by name in a scrollbar and/or a slider.
class FloatFromScript : public NumberFromScript<float> {};

} // namespace Velmora
