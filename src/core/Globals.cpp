#include "core/Globals.h"

#include "engine/core/StaticResets.h"
#include "scenario/Scenario.h"

namespace Velmora {

namespace {
Engine::StaticReset reset{[] { Globals::scenario.Reset(); }};
} // namespace

} // namespace Velmora
