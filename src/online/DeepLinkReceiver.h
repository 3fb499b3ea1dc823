#pragma once

#include "engine/core/Event.h"
#include "online/DeepLinkActivation.h"

namespace Velmora {

// Where opened links arrive in the running program. The platform's own link handling (a URL scheme
// registered with the desktop) is not part of this build; DeepLinkController::OpenLink is the
// receiving side that the command line and such an integration call.
class DeepLinkReceiver {
public:
    inline static Engine::Event<const DeepLinkActivation&> LinkActivated;
};

} // namespace Velmora
