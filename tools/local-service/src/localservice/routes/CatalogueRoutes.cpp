/*
 * Lists the scenario packages as XML and serves the bytes of one of them. The two routes are tied
 * together by the version id: the manifest writes it as latest_simv_id, and the client sends it
 * back as simv_id to fetch the package. Both get their ids from the catalogue store through
 * Register, with the package's file name and version, so they must go on passing the same two
 * values.
 */
#include "localservice/routes/RouteGroups.h"

#include "localservice/ApiRouter.h"
#include "localservice/FormFields.h"
#include "localservice/HttpReplies.h"
#include "localservice/RequestChecks.h"
#include "localservice/ScenarioPackage.h"
#include "localservice/ServiceContext.h"
#include "localservice/ServiceLog.h"

#include <httplib.h>
#include <pugixml.hpp>

#include <fstream>
#include <sstream>
#include <string>
#include <string_view>

namespace Velmora::LocalService {

namespace {

// Every package is playable by everyone and counts as moderated; nobody has rated it yet.
void AddEntry(pugi::xml_node scenarios, const ScenarioPackage& package, const CatalogueStore::Ids& ids) {
    pugi::xml_node entry = scenarios.append_child("scenario");
    // The meta elements go under the same attribute names; the description is the entry's text.
    for (const char* element : ScenarioPackage::ListedMeta)
        if (std::string_view(element) != "description" && package.meta.contains(element))
            entry.append_attribute(element) = package.Meta(element).c_str();
    // One text for two attributes: the latest version and the latest moderated version are the
    // same.
    const std::string simvId = std::to_string(ids.simvId);
    entry.append_attribute("rating") = "0";
    entry.append_attribute("ratingCount") = "0";
    entry.append_attribute("owner") = "";
    entry.append_attribute("latest_simv_id") = simvId.c_str();
    entry.append_attribute("sims_id") = std::to_string(ids.simsId).c_str();
    entry.append_attribute("latest_moderated_simv_id") = simvId.c_str();
    entry.append_attribute("canPlay") = "1";
    entry.append_attribute("canEdit") = "0";
    entry.text().set(package.Meta("description").c_str());
}

// Nothing when the file cannot be opened or read, and also when it is empty, because inserting no
// characters sets the stream's fail bit.
std::optional<std::string> ReadBytes(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    std::ostringstream bytes;
    if (!(file && bytes << file.rdbuf())) return std::nullopt;
    return bytes.str();
}

void ReplyCatalogue(ServiceContext& context, httplib::Response& response) {
    pugi::xml_document document;
    pugi::xml_node scenarios = document.append_child("scenarios");
    const auto packages = context.packages.Current();
    for (const ScenarioPackage& package : *packages) {
        const auto ids = context.catalogue.Register(package.fileName, package.Meta("version"));
        // One package without ids fails the whole reply. The XML is still only in the local
        // document, so no partial list goes out.
        if (!ids) return ReplyMessage(response, 500, "The catalogue could not be stored");
        AddEntry(scenarios, package, *ids);
    }
    std::ostringstream text;
    document.save(text, "  ");
    response.status = 200;
    response.set_content(text.str(), "application/xml");
}

// Only the version the catalogue lists now is served; an older version id is not found.
void ReplyPackage(ServiceContext& context, std::int64_t simvId, httplib::Response& response) {
    // The id leads to a file name first, and the loop then looks for that name among the current
    // packages, so a package that has since been removed is not found.
    const auto fileName = context.catalogue.FindPackage(simvId);
    const auto packages = context.packages.Current();
    for (const ScenarioPackage& package : *packages) {
        if (!fileName || package.fileName != *fileName) continue;
        const auto ids = context.catalogue.Register(package.fileName, package.Meta("version"));
        // The file is read only when the id asked for is the one registered for the current
        // version. If the client asks for 7 and Register gives 9, nothing is read and the reply is
        // 404.
        const auto bytes = ids && ids->simvId == simvId ? ReadBytes(package.path) : std::nullopt;
        // Missing ids, an outdated id and an unreadable file all end in the same 404 below.
        if (!bytes) break;
        response.status = 200;
        response.set_content(*bytes, "application/zip");
        return;
    }
    ReplyMessage(response, 404, "Scenario not found");
}

} // namespace

void AddCatalogueRoutes(ApiRouter& router, ServiceContext& context) {
    // Asked before anyone signs in: the catalogue lists what can be played.
    router.Post("manifest", [&context](const httplib::Request& request, httplib::Response& response) {
        // Checked before any package is registered, so an unknown simulation causes no work in the
        // store.
        if (!IsKnownSimulation(context, request)) return ReplyUnknownSimulation(response);
        ReplyCatalogue(context, response);
    });
    router.Get("stream_scenario", [&context](const httplib::Request& request, httplib::Response& response) {
        const auto simulationId = FormInteger(request, "sim_id");
        if (!simulationId || !context.simulations.IsKnown(*simulationId))
            return ReplyUnknownSimulation(response);
        // Unlike the manifest, the package itself needs a signed-in account. This comes before the
        // version id is looked at, so a caller who is not signed in learns nothing about which ids
        // exist.
        if (!SignedInAccount(context, request)) return ReplyNotSignedIn(response);
        const auto simvId = FormInteger(request, "simv_id");
        if (!simvId) return ReplyMessage(response, 404, "Scenario not found");
        ReplyPackage(context, *simvId, response);
    });
}

} // namespace Velmora::LocalService
