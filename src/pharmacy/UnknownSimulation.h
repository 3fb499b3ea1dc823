#pragma once

#include <string>
#include <string_view>

namespace Calyra {

// The service did not recognise the simulation (status 412) for a catalogue request that shows no box.
class UnknownSimulation {
public:
    // Logs `action` with "unknown simulation!" in the session log; returns the message to keep.
    static std::string Report(std::string_view action);
};

} // namespace Calyra
