/*
 * Registers a static reset that turns picking back on.
 */
#include "world/ContextMenu.h"

#include "engine/core/StaticResets.h"

namespace Velmora {

namespace {
[[maybe_unused]] Engine::StaticReset reset{[] { ContextMenu::casting = true; }};
} // namespace

} // namespace Velmora
