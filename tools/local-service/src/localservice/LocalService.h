#pragma once

#include "localservice/ServiceClock.h"
#include "localservice/ServiceSettings.h"

#include <functional>
#include <memory>
#include <string>

namespace Velmora::LocalService {

class ApiRouter;
class Database;
class HttpFront;
class RoutedServer;
class ServiceLog;
struct ServiceContext;

// The online service's API over HTTP, kept in SQLite.
class LocalService {
public:
    // Opens the database (creating its tables on first use), applies the settings' simulations, build
    // and agreement, and registers the routes. Nothing when any step fails (the reason is logged).
    static std::unique_ptr<LocalService> Create(ServiceSettings settings, ServiceLog& log,
                                                ServiceClock clock = SystemClock());
    ~LocalService();

    // Binds the settings' host and port; the port bound, or -1 (logged).
    int Bind();
    // The address bound ("http://127.0.0.1:8080/"); empty before Bind.
    const std::string& Address() const;
    // Serves on the bound port until Stop; false when serving failed.
    bool Run();
    // May be called from any thread, also before Run has started serving.
    void Stop();

    // Work on the stores outside a request (seeding, inspection), serialised with the requests.
    bool Inspect(const std::function<void(ServiceContext&)>& work);

private:
    LocalService(ServiceSettings settings, ServiceLog& log, ServiceClock clock,
                 std::unique_ptr<Database> database);
    bool ApplySettings();

    ServiceLog& log;
    std::unique_ptr<Database> database;
    std::unique_ptr<ServiceContext> context;
    std::unique_ptr<RoutedServer> server;
    std::unique_ptr<ApiRouter> router;
    std::unique_ptr<HttpFront> front;
};

} // namespace Velmora::LocalService
