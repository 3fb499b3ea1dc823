/*
 * Posts a star rating for the loaded scenario and turns the reply into a message. Create reads the
 * version id from the global scenario at the moment of the call, so callers must be ready for a
 * null result. HandleResponse logs the message it ends up with, whatever the status.
 */
#include "online/SaveRatingRequest.h"

#include "core/Globals.h"
#include "core/SessionActions.h"
#include "engine/core/Log.h"
#include "engine/text/InvariantNumber.h"
#include "engine/text/Localization.h"
#include "scenario/Scenario.h"

namespace Velmora {

namespace {
std::string Decimal(std::int32_t value) {
    return Engine::InvariantNumber::Format(value);
}
} // namespace

std::shared_ptr<SaveRatingRequest> SaveRatingRequest::Create(std::string url, std::int32_t simulationId,
                                                             std::int32_t rating) {
    const Scenario* scenario = Globals::scenario.Get();
    if (!scenario) {
        Engine::Log::Error("SaveRatingRequest::Create::No scenario loaded; the rating is not sent.");
        return nullptr;
    }
    const std::string& simv_id = scenario->scenarioManifestItem.latest_simv_id;
    // The manifest holds the id as text and the request holds it as a number. Parsing doubles as
    // the test for an uploaded version, made before a form is built.
    const auto versionId = Engine::InvariantNumber::ParseInt32(simv_id);
    if (!versionId) {
        Engine::Log::Warning("SaveRatingRequest::Create::The scenario has no uploaded version (\"" + simv_id +
                             "\"); the rating is not sent.");
        return nullptr;
    }
    Engine::WebForm form;
    form.AddField("simulationID", Decimal(simulationId));
    // The form carries the manifest's own text; the parsed number goes only to the object, for the
    // session log line.
    form.AddField("simv_id", simv_id);
    form.AddField("rating", Decimal(rating));
    return std::make_shared<SaveRatingRequest>(std::move(url), simulationId, *versionId, rating,
                                               std::move(form));
}

SaveRatingRequest::SaveRatingRequest(std::string url, std::int32_t simulationId, std::int32_t simv_id,
                                     std::int32_t rating, Engine::WebForm form)
    : SimWebRequest(std::move(url), std::string(ApiMethod), false, std::move(form)),
      simulationId(simulationId), scenarioVersionId(simv_id), rating(rating) {}

void SaveRatingRequest::HandleResponse(const Engine::WebRequest& reply) {
    CompleteRequest(reply);
    switch (status) {
    case 412:
        Engine::Log::Info("Simulation not recognised");
        responseMessage = Engine::Localization::GetTranslation("Menus/Login/Unknown Simulation");
        break;
    case 200:
        Engine::Log::Info("Rating saved");
        responseMessage = Engine::Localization::GetTranslation("Score Card/Rating saved");
        // Recorded only after a 200. Simulation 12 with rating 4 and version 57 is logged as "12;
        // 4; 57".
        SessionActions::Log("saved rating", Decimal(simulationId) + "; " + Decimal(rating) + "; " +
                                                Decimal(scenarioVersionId));
        break;
    default:
        DefaultHandler(reply);
        break;
    }
    // Comes after the switch so that it shows the message set by the branch that ran.
    Engine::Log::Info("SaveRatingRequest::HandleResponse " + responseMessage);
}

} // namespace Velmora
