#pragma once

#include "localservice/ClientBuild.h"

#include <cstdint>
#include <optional>
#include <string_view>

namespace Velmora::LocalService {

class Database;

// The simulations (editions) the service knows, and the platforms each one is released on.
class SimulationStore {
public:
    explicit SimulationStore(Database& database);

    bool Register(std::int64_t simulationId);
    bool IsKnown(std::int64_t simulationId);
    // The simulation must be registered.
    bool SetBuild(std::int64_t simulationId, std::string_view platform, const ClientBuild& build);
    std::optional<ClientBuild> FindBuild(std::int64_t simulationId, std::string_view platform);

private:
    Database& database;
};

} // namespace Velmora::LocalService
