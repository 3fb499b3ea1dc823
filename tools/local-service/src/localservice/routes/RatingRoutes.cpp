#include "localservice/routes/RouteGroups.h"

#include "localservice/ApiRouter.h"
#include "localservice/FormFields.h"
#include "localservice/HttpReplies.h"
#include "localservice/RequestChecks.h"
#include "localservice/ServiceContext.h"

#include <httplib.h>

namespace Velmora::LocalService {

void AddRatingRoutes(ApiRouter& router, ServiceContext& context) {
    // One to five stars for a scenario version, from whoever is signed in or anonymously.
    router.Post("rating", [&context](const httplib::Request& request, httplib::Response& response) {
        if (!IsKnownSimulation(context, request)) return ReplyUnknownSimulation(response);
        const auto simvId = FormInteger(request, "simv_id");
        const auto stars = FormInteger(request, "rating");
        if (!simvId || !stars || *stars < 1 || *stars > 5)
            return ReplyMessage(response, 400, "A rating needs a version id and one to five stars");
        const auto account = SignedInAccount(context, request);
        RatingStore::Rating saved{account ? account->id : 0, *FormInteger(request, "simulationID"), *simvId,
                                  *stars, context.Now()};
        if (!context.ratings.Add(saved)) return ReplyMessage(response, 500, "The rating could not be stored");
        ReplyMessage(response, 200, "Rating saved");
    });
}

} // namespace Velmora::LocalService
