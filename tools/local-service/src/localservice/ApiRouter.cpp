#include "localservice/ApiRouter.h"

#include "localservice/Database.h"
#include "localservice/HttpReplies.h"
#include "localservice/ServiceLog.h"

#include <httplib.h>

#include <exception>
#include <string>

namespace Velmora::LocalService {

namespace {

void ReplyFailed(httplib::Response& response) {
    response.headers.erase("Set-Cookie");
    ReplyMessage(response, 500, "Internal server error");
}

} // namespace

ApiRouter::ApiRouter(httplib::Server& server, Database& database, ServiceLog& log)
    : server(server), database(database), log(log) {}

void ApiRouter::Get(std::string_view apiMethod, RouteHandler handler) {
    server.Get(std::string(ApiPrefix) + std::string(apiMethod), Guarded(std::move(handler)));
}

void ApiRouter::Post(std::string_view apiMethod, RouteHandler handler) {
    server.Post(std::string(ApiPrefix) + std::string(apiMethod), Guarded(std::move(handler)));
}

void ApiRouter::TestPost(std::string_view name, RouteHandler handler) {
    server.Post(std::string(TestPrefix) + std::string(name), Guarded(std::move(handler)));
}

void ApiRouter::PostStaged(std::string_view apiMethod, StagedHandler handler) {
    server.Post(
        std::string(ApiPrefix) + std::string(apiMethod),
        [this, handler = std::move(handler)](const httplib::Request& request, httplib::Response& response) {
            bool failed = false;
            const Exclusive exclusive = [&](const std::function<void()>& work) {
                const bool ran = RunExclusive(work);
                failed = failed || !ran;
                return ran;
            };
            handler(request, response, exclusive);
            if (failed) ReplyFailed(response);
        });
}

bool ApiRouter::RunExclusive(const std::function<void()>& work) {
    std::lock_guard lock(mutex);
    database.TakeFailure();
    if (!database.Execute("BEGIN IMMEDIATE")) return false;
    bool failed = false;
    try {
        work();
    } catch (const std::exception& e) {
        log.Error(std::string("request failed: ") + e.what());
        failed = true;
    }
    failed = database.TakeFailure() || failed;
    if (!failed && database.Execute("COMMIT")) return true;
    database.Execute("ROLLBACK");
    database.TakeFailure();
    return false;
}

RouteHandler ApiRouter::Guarded(RouteHandler handler) {
    return
        [this, handler = std::move(handler)](const httplib::Request& request, httplib::Response& response) {
            if (!RunExclusive([&] { handler(request, response); })) ReplyFailed(response);
        };
}

} // namespace Velmora::LocalService
