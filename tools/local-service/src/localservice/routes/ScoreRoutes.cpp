#include "localservice/routes/RouteGroups.h"

#include "localservice/ApiRouter.h"
#include "localservice/FormFields.h"
#include "localservice/HttpReplies.h"
#include "localservice/RequestChecks.h"
#include "localservice/ServiceContext.h"

#include <httplib.h>

namespace Velmora::LocalService {

void AddScoreRoutes(ApiRouter& router, ServiceContext& context) {
    // Scores count for whoever is signed in; a score sent while nobody is stays anonymous.
    router.Post("add_score", [&context](const httplib::Request& request, httplib::Response& response) {
        if (!IsKnownSimulation(context, request)) return ReplyUnknownSimulation(response);
        const auto simvId = FormInteger(request, "simv_id");
        const auto score = FormInteger(request, "scenario_score");
        if (!simvId || !score) return ReplyMessage(response, 400, "A score needs a version id and a score");
        const auto account = SignedInAccount(context, request);
        ScoreStore::Score saved{account ? account->id : 0, *FormInteger(request, "simulationID"), *simvId,
                                *score, context.Now()};
        if (!context.scores.Add(saved)) return ReplyMessage(response, 500, "The score could not be stored");
        ReplyMessage(response, 200, "Score saved");
    });
}

} // namespace Velmora::LocalService
