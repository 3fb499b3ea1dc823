/*
 * Holds the journal shared by all probes and registers both probe types with their fields and
 * methods by name, so they can be reached without their C++ types.
 */
#include "support/Probe.h"

#include "engine/core/StaticResets.h"
#include "engine/core/TypeRegistry.h"

namespace Testing {

std::vector<std::string>& Probe::journal() {
    // Created on first use, so it does not depend on the order in which statics are initialised.
    static std::vector<std::string> entries;
    return entries;
}

// Empties the journal between tests, since it outlives their worlds.
static Engine::StaticReset reset{[] { Probe::journal().clear(); }};

ENGINE_REGISTER_TYPE(Testing::Probe, Engine::Behaviour, "Testing.Probe") {
    type.Field("label", &Probe::label)
        .Field("number", &Probe::number)
        .Field("speed", &Probe::speed)
        .Field("target", &Probe::target)
        .Field("partner", &Probe::partner)
        .Field("words", &Probe::words)
        .Field("points", &Probe::points)
        .Method("Ping", &Probe::Ping)
        .Method("Say", &Probe::Say)
        .Method("Add", &Probe::Add);
}

ENGINE_REGISTER_TYPE(Testing::SpecialProbe, Testing::Probe, "Testing.SpecialProbe") {}

} // namespace Testing
