#pragma once

#include <functional>
#include <mutex>
#include <string>
#include <string_view>

namespace httplib {
class Server;
struct Request;
struct Response;
} // namespace httplib

namespace Velmora::LocalService {

class Database;
class ServiceLog;

using RouteHandler = std::function<void(const httplib::Request&, httplib::Response&)>;
// Runs work on the stores alone and in one transaction; false when it was rolled back.
using Exclusive = std::function<bool(const std::function<void()>&)>;
// A route with slow work that needs no store (hashing a password): it takes the stores only through
// `exclusive`, as often as it needs, so that other requests run meanwhile.
using StagedHandler =
    std::function<void(const httplib::Request&, httplib::Response&, const Exclusive& exclusive)>;

// Registers the service's endpoints. Each request runs alone and in one transaction: a failed statement
// or an exception rolls it back and the client gets a 500 reply in place of a half-done result.
class ApiRouter {
public:
    static constexpr std::string_view ApiPrefix = "/api/";
    static constexpr std::string_view TestPrefix = "/test/";

    ApiRouter(httplib::Server& server, Database& database, ServiceLog& log);

    void Get(std::string_view apiMethod, RouteHandler handler);
    void Post(std::string_view apiMethod, RouteHandler handler);
    void TestPost(std::string_view name, RouteHandler handler);
    // A failed exclusive step ends in a 500 reply, whatever the handler answered.
    void PostStaged(std::string_view apiMethod, StagedHandler handler);

    // Runs work on the stores the way a request does; false when it was rolled back.
    bool RunExclusive(const std::function<void()>& work);

private:
    void AddPost(const std::string& path, RouteHandler handler);
    RouteHandler Guarded(RouteHandler handler);

    httplib::Server& server;
    Database& database;
    ServiceLog& log;
    std::mutex mutex;
};

} // namespace Velmora::LocalService
