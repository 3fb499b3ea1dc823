#include "localservice/routes/RouteGroups.h"

#include "localservice/ApiRouter.h"
#include "localservice/HttpReplies.h"
#include "localservice/RequestChecks.h"
#include "localservice/ServiceContext.h"

#include <httplib.h>

namespace Velmora::LocalService {

void AddKeepAliveRoutes(ApiRouter& router, ServiceContext& context) {
    // Clients send this signed in or not; a live session it names counts as active.
    router.Get("keep_alive", [&context](const httplib::Request& request, httplib::Response& response) {
        SignedInAccount(context, request);
        ReplyJson(response, 200, {{"max_inactivity_seconds", context.settings.maxInactivitySeconds}});
    });
}

} // namespace Velmora::LocalService
