#pragma once

#include "engine/core/Behaviour.h"

namespace Velmora {

// Base of every interface component; it holds nothing of its own.
class VRGUI : public Engine::Behaviour {};

} // namespace Velmora
