/*
 * Assembles the service from its settings and runs it. Create starts the crypto library, opens the
 * database, wires context, server, router and front together and applies the settings; a failure
 * it detects on the way yields a null pointer. The caller then uses Bind, which settles the port
 * and the address, before Run, and Stop to end it. Inspect gives work outside a request the same
 * exclusive, transactional access to the stores that requests get through the router.
 */
#include "localservice/LocalService.h"

#include "localservice/ApiRouter.h"
#include "localservice/Database.h"
#include "localservice/Schema.h"
#include "localservice/Secrets.h"
#include "localservice/ServiceContext.h"
#include "localservice/ServiceLog.h"
#include "localservice/http/HttpFront.h"
#include "localservice/http/RoutedServer.h"
#include "localservice/routes/RouteGroups.h"

#include <algorithm>
#include <chrono>

namespace Velmora::LocalService {

namespace {

// Room for the scenario packages that uploads carry and for the longest session logs, which are
// URL-encoded forms (ApiRouter reads forms within this limit too).
constexpr std::size_t MaxRequestBytes = 64 * 1024 * 1024;

} // namespace

std::unique_ptr<LocalService> LocalService::Create(ServiceSettings settings, ServiceLog& log,
                                                   ServiceClock clock) {
    if (!Secrets::Initialise()) {
        log.Error("the crypto library could not start");
        return nullptr;
    }
    auto database = Database::Open(settings.databasePath, log);
    if (!database || !CreateSchema(*database)) return nullptr;
    std::unique_ptr<LocalService> service(
        new LocalService(std::move(settings), log, std::move(clock), std::move(database)));
    if (!service->ApplySettings()) return nullptr;
    return service;
}

// Members are initialised in the order the class declares them, which must suit this list, as
// later ones take references to earlier ones. The list reads this->database because the parameter
// of the same name has been moved from by then.
LocalService::LocalService(ServiceSettings settings, ServiceLog& log, ServiceClock clock,
                           std::unique_ptr<Database> database)
    : log(log), database(std::move(database)),
      context(std::make_unique<ServiceContext>(std::move(settings), std::move(clock), log, *this->database)),
      server(std::make_unique<RoutedServer>()),
      router(std::make_unique<ApiRouter>(*server, *this->database, log)),
      front(std::make_unique<HttpFront>(*server, context->settings.connections, MaxRequestBytes)) {
    server->set_payload_max_length(MaxRequestBytes);
    const auto idle =
        std::chrono::duration_cast<std::chrono::seconds>(context->settings.connections.idleTime);
    // The cast drops fractions, so half a second becomes 0; the lower bound raises that to 1.
    server->set_keep_alive_timeout(std::max<time_t>(1, idle.count()));
    AddSignInRoutes(*router, *context);
    AddRegistrationRoutes(*router, *context);
    AddPreferenceRoutes(*router, *context);
    AddSessionLogRoutes(*router, *context);
    AddKeepAliveRoutes(*router, *context);
    AddAgreementRoutes(*router, *context);
    AddEmailConfirmationRoutes(*router, *context);
    AddVersionRoutes(*router, *context);
    AddScoreRoutes(*router, *context);
    AddHighScoreRoutes(*router, *context);
    AddRatingRoutes(*router, *context);
    AddCatalogueRoutes(*router, *context);
    AddAvatarRoutes(*router, *context);
    AddProductRoutes(*router, *context);
    if (context->settings.testRoutes) AddTestRoutes(*router, *context);
}

// Defined here, where the types held by the unique_ptr members are complete, as deleting them
// requires.
LocalService::~LocalService() = default;

const std::string& LocalService::Address() const {
    return context->address;
}

// Runs as one transaction through Inspect, so a failed statement undoes the whole of it and makes
// Create return null.
bool LocalService::ApplySettings() {
    return Inspect([](ServiceContext& context) {
        const ServiceSettings& settings = context.settings;
        for (const std::int64_t simulationId : settings.simulationIds) {
            context.simulations.Register(simulationId);
            // A configured build replaces the stored one. Without one, a build stored earlier
            // stays: after a start with build 12, a start without the option still offers 12 from
            // the same database file. A simulation that has none gets number 0 and an empty URL.
            if (settings.currentBuild)
                context.simulations.SetBuild(simulationId, ServiceSettings::ClientPlatform,
                                             *settings.currentBuild);
            else if (!context.simulations.FindBuild(simulationId, ServiceSettings::ClientPlatform))
                context.simulations.SetBuild(simulationId, ServiceSettings::ClientPlatform, ClientBuild{});
        }
        if (settings.agreement) context.agreements.Publish(*settings.agreement, context.Now());
    });
}

int LocalService::Bind() {
    const auto& settings = context->settings;
    // Port 0 in the settings asks for a free port, so the address below is built from the returned
    // port and not from the setting.
    const int port = front->Bind(settings.host, settings.port);
    if (port < 0) {
        log.Error("cannot listen on " + settings.host + ":" + std::to_string(settings.port));
        return port;
    }
    // An IPv6 address goes in brackets in a URL.
    const bool ipv6 = settings.host.find(':') != std::string::npos;
    context->address =
        "http://" + (ipv6 ? "[" + settings.host + "]" : settings.host) + ":" + std::to_string(port) + "/";
    return port;
}

bool LocalService::Run() {
    return front->Run();
}

void LocalService::Stop() {
    front->Stop();
}

bool LocalService::Inspect(const std::function<void(ServiceContext&)>& work) {
    return router->RunExclusive([&] { work(*context); });
}

} // namespace Velmora::LocalService
