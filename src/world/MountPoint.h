#pragma once

#include "engine/core/Behaviour.h"

namespace Velmora {

// Marks where a held object sits on a body; it has no behaviour of its own.
class MountPoint : public Engine::Behaviour {};

} // namespace Velmora
