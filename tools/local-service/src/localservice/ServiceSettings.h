#pragma once

#include "localservice/Agreement.h"
#include "localservice/ClientBuild.h"
#include "localservice/http/ConnectionLimits.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace Velmora::LocalService {

struct ServiceSettings {
    // The platform the clients name in their forms; simulations registered at start are released on it.
    static constexpr const char* ClientPlatform = "Android";

    std::string host = "127.0.0.1";
    // 0 lets the system pick a free port.
    int port = 0;
    std::string databasePath = "velmora-local-service.sqlite";
    // Routes under "/test/" that stand in for the operator's tools (confirming an address, say).
    bool testRoutes = false;
    // A session silent for longer ends; keep_alive reports it so that clients sign idle users out too.
    std::int64_t maxInactivitySeconds = 900;
    std::vector<std::int64_t> simulationIds;
    // The newest client build of every simulation above; when absent, one registered without a build
    // starts at build 0.
    std::optional<ClientBuild> currentBuild;
    // Published at start when given.
    std::optional<Agreement> agreement;
    // Scenario packages (zip files of one scenario folder each) that "manifest" lists and
    // "stream_scenario" serves; a package is read again only when its file changes. Empty for an empty
    // catalogue.
    std::string catalogueFolder;
    // Downloadable avatar templates: every file directly in it is listed by "avatar_catalogue" with
    // its size and SHA-256 digest and served by "avatar". Empty for none.
    std::string avatarFolder;
    // The product catalogue files: "database_manifest.xml", one region code + "-database.xml" per
    // region and "forms_definition.xml". Empty when the service offers no product catalogue.
    std::string productsFolder;
    ConnectionLimits connections;
    // Where the mails the service would send are written, one file each; empty writes none.
    std::string mailFolder;
};

} // namespace Velmora::LocalService
