/*
 * Counts a lifetime down frame by frame; the test precedes the subtraction, so 1 second at 0.5 per
 * frame ends on the fourth update.
 */
#include "core/TimedDestroy.h"

#include "engine/core/Time.h"
#include "engine/core/TypeRegistry.h"

namespace Velmora {

ENGINE_REGISTER_TYPE(Velmora::TimedDestroy, Engine::Behaviour, "Velmora.TimedDestroy") {
    type.Field("lifetime", &TimedDestroy::lifetime);
}

void TimedDestroy::Update() {
    if (lifetime < 0) Object::Destroy(&gameObject());
    lifetime -= Engine::Time::deltaTime();
}

} // namespace Velmora
