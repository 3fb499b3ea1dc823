/*
 * Passes each action to the one installed sink, which a static reset removes.
 */
#include "core/SessionActions.h"

#include "engine/core/StaticResets.h"

namespace Velmora {

namespace {
SessionActions::Sink& Current() {
    static SessionActions::Sink sink;
    return sink;
}

Engine::StaticReset reset{[] { Current() = nullptr; }};
} // namespace

void SessionActions::Log(std::string_view action, std::string_view value) {
    // The string copies are made once a sink is known to exist.
    if (Current()) Current()(std::string(action), std::string(value));
}

void SessionActions::SetSink(Sink sink) { Current() = std::move(sink); }

} // namespace Velmora
