#pragma once

#include "engine/core/Ref.h"
#include "world/InteractiveObject.h"

namespace Velmora {

// The object the player carries to use on the next object tapped: set by "use with" and "give to",
// cleared once it has been used and when a scenario unloads. The context menu reads it every frame.
class CarriedObject {
public:
    inline static Engine::Ref<InteractiveObject> carrying;
};

} // namespace Velmora
