#include "online/SaveScoreRequest.h"

#include "core/Globals.h"
#include "core/SessionActions.h"
#include "engine/core/Log.h"
#include "engine/text/InvariantNumber.h"
#include "engine/text/Localization.h"
#include "online/SessionManager.h"
#include "ui/SafeLocalize.h"

namespace Velmora {

namespace {
std::string Decimal(std::int32_t value) {
    return Engine::InvariantNumber::Format(value);
}
} // namespace

std::shared_ptr<SaveScoreRequest> SaveScoreRequest::Create(std::string url, std::int32_t simulationId,
                                                           std::optional<std::int32_t> simv_id,
                                                           std::int32_t score) {
    Engine::WebForm form;
    form.AddField("simulationID", Decimal(simulationId));
    form.AddField("simv_id", simv_id ? Decimal(*simv_id) : "");
    form.AddField("scenario_score", Decimal(score));
    return std::make_shared<SaveScoreRequest>(std::move(url), simulationId, simv_id, score, std::move(form));
}

SaveScoreRequest::SaveScoreRequest(std::string url, std::int32_t simulationId,
                                   std::optional<std::int32_t> simv_id, std::int32_t score,
                                   Engine::WebForm form)
    : SimWebRequest(std::move(url), std::string(ApiMethod), false, std::move(form)),
      simulationId(simulationId), scenarioVersionId(simv_id), scenarioScore(score) {}

void SaveScoreRequest::HandleResponse(const Engine::WebRequest& reply) {
    CompleteRequest(reply);
    Engine::Log::Info("Saving score");
    switch (status) {
    case 412:
        Engine::Log::Info("Invalid score posted");
        responseMessage = SafeLocalize::Localize("ErrorMessage/Unknown Simulation");
        break;
    case 200:
        Engine::Log::Info("Score saved");
        responseMessage = Engine::Localization::GetTranslation("Score saved");
        SessionActions::Log("saved score", Decimal(simulationId) + "; " +
                                               (scenarioVersionId ? Decimal(*scenarioVersionId) : "") + "; " +
                                               Decimal(scenarioScore));
        CountCompletion();
        break;
    default:
        DefaultHandler(reply);
        break;
    }
}

void SaveScoreRequest::CountCompletion() {
    SessionManager* session = Globals::sessionManager.Get();
    if (!session) return;
    const auto previous = session->GetPreference(ScenariosCompleted);
    const auto count = previous ? Engine::InvariantNumber::ParseInt32(*previous) : std::nullopt;
    session->SavePreference(std::string(ScenariosCompleted), Decimal(count.value_or(0) + 1));
}

} // namespace Velmora
