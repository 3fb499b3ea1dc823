/*
 * Records simulation ids in one table and, in another, one client build per simulation and
 * platform. Each method prepares, binds and runs its own statement, so no state is kept between
 * calls other than the database.
 */
#include "localservice/SimulationStore.h"

#include "localservice/Database.h"

namespace Velmora::LocalService {

SimulationStore::SimulationStore(Database& database) : database(database) {}

bool SimulationStore::Register(std::int64_t simulationId) {
    auto insert =
        database.Prepare("INSERT INTO simulations (simulation_id) VALUES (?1) ON CONFLICT DO NOTHING");
    // Registering an id twice also returns true, since the ignored conflict is not a failure.
    return insert.Bind(1, simulationId).Run();
}

bool SimulationStore::IsKnown(std::int64_t simulationId) {
    auto select = database.Prepare("SELECT 1 FROM simulations WHERE simulation_id = ?1");
    select.Bind(1, simulationId);
    // A failed query reads as an unknown simulation.
    return select.Step();
}

bool SimulationStore::SetBuild(std::int64_t simulationId, std::string_view platform,
                               const ClientBuild& build) {
    // The stored build is replaced without comparing numbers, so a lower build_number overwrites a
    // higher one.
    auto upsert = database.Prepare(
        "INSERT INTO client_builds (simulation_id, platform, build_number, url) VALUES (?1, ?2, ?3, ?4) "
        "ON CONFLICT (simulation_id, platform) DO UPDATE SET build_number = excluded.build_number, url = "
        "excluded.url");
    return upsert.Bind(1, simulationId).Bind(2, platform).Bind(3, build.number).Bind(4, build.url).Run();
}

std::optional<ClientBuild> SimulationStore::FindBuild(std::int64_t simulationId, std::string_view platform) {
    auto select = database.Prepare(
        "SELECT build_number, url FROM client_builds WHERE simulation_id = ?1 AND platform = ?2");
    select.Bind(1, simulationId).Bind(2, platform);
    if (!select.Step()) return std::nullopt;
    return ClientBuild{select.Int(0), select.Text(1)};
}

} // namespace Velmora::LocalService
