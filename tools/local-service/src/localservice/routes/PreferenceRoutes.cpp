#include "localservice/routes/RouteGroups.h"

#include "localservice/ApiRouter.h"
#include "localservice/FormFields.h"
#include "localservice/HttpReplies.h"
#include "localservice/RequestChecks.h"
#include "localservice/ServiceContext.h"

#include <httplib.h>

namespace Velmora::LocalService {

namespace {

// The preference under which clients keep the agreement version the user accepted.
constexpr std::string_view AcceptedAgreementPreference = "LatestAcceptedEula";

} // namespace

void AddPreferenceRoutes(ApiRouter& router, ServiceContext& context) {
    router.Post("save_preference", [&context](const httplib::Request& request, httplib::Response& response) {
        const auto account = SignedInAccount(context, request);
        if (!account) return ReplyNotSignedIn(response);
        const auto name = FormField(request, "name");
        if (!name || name->empty()) return ReplyMessage(response, 400, "A preference needs a name");
        const std::string value = FormField(request, "value").value_or("");
        context.preferences.Save(account->id, *name, value);
        if (*name == AcceptedAgreementPreference && context.agreements.Exists(value))
            context.accounts.SetAcceptedAgreement(account->id, value);
        ReplyMessage(response, 200, "Preference saved");
    });
}

} // namespace Velmora::LocalService
