#include "localservice/routes/RouteGroups.h"

#include "localservice/ApiRouter.h"
#include "localservice/HttpReplies.h"
#include "localservice/RequestChecks.h"
#include "localservice/ServiceContext.h"

#include <httplib.h>

namespace Velmora::LocalService {

void AddAgreementRoutes(ApiRouter& router, ServiceContext& context) {
    // With nothing published the current version is empty, which matches a user who never accepted one.
    router.Post("check_eula", [&context](const httplib::Request& request, httplib::Response& response) {
        if (!SignedInAccount(context, request)) return ReplyNotSignedIn(response);
        const Agreement current = context.agreements.Current().value_or(Agreement{});
        ReplyJson(response, 200, {{"latest", current.version}, {"eula_content", current.content}});
    });
}

} // namespace Velmora::LocalService
