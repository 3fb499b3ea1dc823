/*
 * Shared checks for routes, each paired with the reply to send when it fails. The checks only
 * return a result, so the route itself has to send the reply and stop.
 */
#include "localservice/RequestChecks.h"

#include "localservice/Cookies.h"
#include "localservice/FormFields.h"
#include "localservice/HttpReplies.h"
#include "localservice/ServiceContext.h"

#include <httplib.h>

namespace Velmora::LocalService {

std::optional<Account> SignedInAccount(ServiceContext& context, const httplib::Request& request) {
    const auto sessionId = Cookies::Read(request, Cookies::SessionName);
    if (!sessionId || sessionId->empty()) return std::nullopt;
    // Resume gets the current time and the inactivity limit, so whether the session still holds is
    // decided there, before any account is loaded.
    const auto accountId =
        context.sessions.Resume(*sessionId, context.Now(), context.settings.maxInactivitySeconds);
    if (!accountId) return std::nullopt;
    return context.accounts.FindById(*accountId);
}

void ReplyNotSignedIn(httplib::Response& response) {
    ReplyMessage(response, 403, "Not logged in");
}

bool IsKnownSimulation(ServiceContext& context, const httplib::Request& request) {
    // A field that yields no integer counts as unknown, just like an unlisted id.
    const auto simulationId = FormInteger(request, "simulationID");
    return simulationId && context.simulations.IsKnown(*simulationId);
}

void ReplyUnknownSimulation(httplib::Response& response) {
    ReplyMessage(response, 412, "Simulation not recognised");
}

} // namespace Velmora::LocalService
