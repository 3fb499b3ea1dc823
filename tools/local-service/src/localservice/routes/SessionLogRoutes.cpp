#include "localservice/routes/RouteGroups.h"

#include "localservice/ApiRouter.h"
#include "localservice/FormFields.h"
#include "localservice/HttpReplies.h"
#include "localservice/RequestChecks.h"
#include "localservice/ServiceContext.h"

#include <httplib.h>

namespace Velmora::LocalService {

namespace {

// The client's log file format: an object with its "uid" and the array "loggedActions".
bool IsSessionLogFor(const std::string& payload, const std::string& uid) {
    const auto log = nlohmann::json::parse(payload, nullptr, false);
    if (!log.is_object()) return false;
    const auto logUid = log.find("uid");
    const auto actions = log.find("loggedActions");
    return logUid != log.end() && logUid->is_string() && logUid->get<std::string>() == uid &&
           actions != log.end() && actions->is_array();
}

} // namespace

void AddSessionLogRoutes(ApiRouter& router, ServiceContext& context) {
    router.Post("record_session", [&context](const httplib::Request& request, httplib::Response& response) {
        const auto account = SignedInAccount(context, request);
        if (!account) return ReplyNotSignedIn(response);
        const std::string uid = FormField(request, "uid").value_or("");
        const std::string payload = FormField(request, "payload").value_or("");
        if (uid.empty() || !IsSessionLogFor(payload, uid))
            return ReplyMessage(response, 400, "The payload is not a session log with the uid sent");
        if (!context.sessionLogs.Save(account->id, uid, payload, context.Now())) return;
        // The client deletes its copy of the log with this uid once it reads a 200.
        ReplyJson(response, 200, {{"message", "Session logs saved"}, {"uid", uid}});
    });
}

} // namespace Velmora::LocalService
