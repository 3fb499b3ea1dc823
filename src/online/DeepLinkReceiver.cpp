/*
 * Clears the subscribers of the link event when static state is reset.
 */
#include "online/DeepLinkReceiver.h"

#include "engine/core/StaticResets.h"

namespace Velmora {

namespace {
Engine::StaticReset reset{[] { DeepLinkReceiver::LinkActivated.Clear(); }};
} // namespace

} // namespace Velmora
