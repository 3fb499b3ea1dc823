/*
 * Clears the three session events on a static reset, so earlier subscriptions do not linger.
 */
#include "core/SessionEvents.h"

#include "engine/core/StaticResets.h"

namespace Velmora {

namespace {
Engine::StaticReset reset{[] {
    SessionEvents::sessionStarted.Clear();
    SessionEvents::storedCredentialsCleared.Clear();
    SessionEvents::signedOut.Clear();
}};
} // namespace

} // namespace Velmora
