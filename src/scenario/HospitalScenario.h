#pragma once

#include "scenario/Scenario.h"

namespace Velmora {

// The hospital edition's running scenario; it plays exactly as the platform's.
class HospitalScenario : public Scenario {};

} // namespace Velmora
