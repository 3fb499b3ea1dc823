#pragma once

#include "ui/NumberFromScript.h"

#include <cstdint>

namespace Velmora {

// Shows a whole number bound by name in a scrollbar and/or a slider.
class IntFromScript : public NumberFromScript<std::int32_t> {};

} // namespace Velmora
