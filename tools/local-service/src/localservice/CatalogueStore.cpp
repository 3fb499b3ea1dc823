/*
 * Gives packages and versions lasting ids by inserting a row where none exists and then reading
 * its id back, and resolves a version id to its package file.
 */
#include "localservice/CatalogueStore.h"

#include "localservice/Database.h"

namespace Velmora::LocalService {

CatalogueStore::CatalogueStore(Database& database) : database(database) {}

std::optional<CatalogueStore::Ids> CatalogueStore::Register(std::string_view package,
                                                            std::string_view version) {
    // The insert does nothing for a known package, so the id has to come from the select that
    // follows; the connection's last insert id could belong to another row.
    auto addScenario =
        database.Prepare("INSERT INTO catalogue_scenarios (package) VALUES (?1) ON CONFLICT DO NOTHING");
    if (!addScenario.Bind(1, package).Run()) return std::nullopt;
    auto scenario = database.Prepare("SELECT sims_id FROM catalogue_scenarios WHERE package = ?1");
    scenario.Bind(1, package);
    if (!scenario.Step()) return std::nullopt;
    const std::int64_t simsId = scenario.Int(0);

    // The same two steps, now under the scenario id: listing one package with version 1.0 and
    // later with 1.1 keeps simsId and adds a second simvId.
    auto addVersion = database.Prepare(
        "INSERT INTO catalogue_versions (sims_id, version) VALUES (?1, ?2) ON CONFLICT DO NOTHING");
    if (!addVersion.Bind(1, simsId).Bind(2, version).Run()) return std::nullopt;
    auto versionId =
        database.Prepare("SELECT simv_id FROM catalogue_versions WHERE sims_id = ?1 AND version = ?2");
    versionId.Bind(1, simsId).Bind(2, version);
    if (!versionId.Step()) return std::nullopt;
    return Ids{simsId, versionId.Int(0)};
}

std::optional<std::string> CatalogueStore::FindPackage(std::int64_t simvId) {
    auto select = database.Prepare("SELECT s.package FROM catalogue_versions v JOIN catalogue_scenarios s "
                                   "ON s.sims_id = v.sims_id WHERE v.simv_id = ?1");
    select.Bind(1, simvId);
    if (!select.Step()) return std::nullopt;
    return select.Text(0);
}

} // namespace Velmora::LocalService
