/*
 * Registers handlers on the HTTP server and runs their database work one piece at a time, each in
 * its own transaction. Get, Post and TestPost wrap the whole handler in RunExclusive; PostStaged
 * instead passes the handler a function that runs chosen parts that way, leaving the rest outside
 * the lock. A database failure or a standard exception in that work rolls it back and turns the
 * reply into a 500.
 */
#include "localservice/ApiRouter.h"

#include "localservice/Database.h"
#include "localservice/HttpReplies.h"
#include "localservice/ServiceLog.h"

#include <httplib.h>

#include <exception>
#include <optional>
#include <string>

namespace Velmora::LocalService {

namespace {

void ReplyFailed(httplib::Response& response) {
    // A cookie set by the handler must not reach the client once the work behind it has been
    // rolled back.
    response.headers.erase("Set-Cookie");
    ReplyMessage(response, 500, "Internal server error");
}

// The HTTP library refuses a URL-encoded body over 8 KB (a limit compiled into it), which a long
// session log is. So a post's body is read here, within the server's payload limit like any body,
// and its form parsed as the library would have.
std::optional<httplib::Request> ReadBody(const httplib::Request& request,
                                         const httplib::ContentReader& read) {
    httplib::Request whole = request;
    if (request.is_multipart_form_data()) {
        auto part = whole.files.end();
        const bool readAll = read(
            [&](const httplib::MultipartFormData& file) {
                // Remembers the part whose header came last, so that the content chunks that
                // follow are added to it. Parts sharing a name stay separate entries.
                part = whole.files.emplace(file.name, file);
                return true;
            },
            [&](const char* data, std::size_t length) {
                if (part == whole.files.end()) return false;
                part->second.content.append(data, length);
                return true;
            });
        return readAll ? std::optional(std::move(whole)) : std::nullopt;
    }
    if (!read([&](const char* data, std::size_t length) {
            whole.body.append(data, length);
            return true;
        }))
        return std::nullopt;
    // Compared by prefix because the header may go on with parameters such as a charset.
    if (request.get_header_value("Content-Type").starts_with("application/x-www-form-urlencoded"))
        httplib::detail::parse_query_text(whole.body, whole.params);
    return whole;
}

} // namespace

ApiRouter::ApiRouter(httplib::Server& server, Database& database, ServiceLog& log)
    : server(server), database(database), log(log) {}

void ApiRouter::Get(std::string_view apiMethod, RouteHandler handler) {
    server.Get(std::string(ApiPrefix) + std::string(apiMethod), Guarded(std::move(handler)));
}

void ApiRouter::Post(std::string_view apiMethod, RouteHandler handler) {
    AddPost(std::string(ApiPrefix) + std::string(apiMethod), Guarded(std::move(handler)));
}

void ApiRouter::TestPost(std::string_view name, RouteHandler handler) {
    AddPost(std::string(TestPrefix) + std::string(name), Guarded(std::move(handler)));
}

void ApiRouter::AddPost(const std::string& path, RouteHandler handler) {
    server.Post(path,
                [handler = std::move(handler)](const httplib::Request& request, httplib::Response& response,
                                               const httplib::ContentReader& read) {
                    // A body that could not be read in full has its status from the library already (413).
                    if (const auto whole = ReadBody(request, read)) handler(*whole, response);
                });
}

void ApiRouter::PostStaged(std::string_view apiMethod, StagedHandler handler) {
    AddPost(
        std::string(ApiPrefix) + std::string(apiMethod),
        [this, handler = std::move(handler)](const httplib::Request& request, httplib::Response& response) {
            // Stays true once a stage has failed, even if later ones succeed. Committed stages are
            // not undone: if the first commits and the second fails, the client gets a 500 and the
            // first one's changes remain.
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
    // Drops a failure left over from earlier work, which would otherwise be blamed on this one.
    database.TakeFailure();
    if (!database.Execute("BEGIN IMMEDIATE")) return false;
    bool failed = false;
    try {
        work();
    } catch (const std::exception& e) {
        log.Error(std::string("request failed: ") + e.what());
        failed = true;
    }
    // TakeFailure stands on the left so that it is called, and the recorded failure cleared, even
    // after an exception.
    failed = database.TakeFailure() || failed;
    // The HTTP status is not consulted, so a handler that replies with a refusal still has its
    // changes committed. A failed COMMIT falls through to the rollback.
    if (!failed && database.Execute("COMMIT")) return true;
    database.Execute("ROLLBACK");
    database.TakeFailure();
    return false;
}

RouteHandler ApiRouter::Guarded(RouteHandler handler) {
    // The stored route keeps this pointer, so the router must live as long as the server may call
    // its routes.
    return
        [this, handler = std::move(handler)](const httplib::Request& request, httplib::Response& response) {
            if (!RunExclusive([&] { handler(request, response); })) ReplyFailed(response);
        };
}

} // namespace Velmora::LocalService
