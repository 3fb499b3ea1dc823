/*
 * Posts the score of a scenario run and, after a 200, counts the completion and may open a chain
 * of confirm boxes. The count is a preference kept by the session manager; the answers to the
 * first box lead on to a review box or a feedback box. The box callbacks are static functions or a
 * lambda without captures, so they do not need this request to be alive when the learner answers.
 */
#include "online/SaveScoreRequest.h"

#include "core/Globals.h"
#include "core/MenuNavigation.h"
#include "core/Notices.h"
#include "core/SafeLocalize.h"
#include "core/SessionActions.h"
#include "engine/core/Log.h"
#include "engine/io/KeyValueStore.h"
#include "engine/text/InvariantNumber.h"
#include "engine/text/Localization.h"
#include "online/SessionManager.h"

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
    // Without a version id the field is still posted, with an empty value, so the form has the
    // same three fields either way.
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
        // Simulation 12 without a version and with score 80 is logged as "12; ; 80"; the empty
        // middle place keeps the other values in position.
        SessionActions::Log("saved score", Decimal(simulationId) + "; " +
                                               (scenarioVersionId ? Decimal(*scenarioVersionId) : "") + "; " +
                                               Decimal(scenarioScore));
        // CountCompletion runs first and passes on the new count. Both calls sit in the 200
        // branch, so a refused score neither counts nor prompts.
        AskAboutEnjoyment(CountCompletion());
        break;
    default:
        DefaultHandler(reply);
        break;
    }
}

std::int32_t SaveScoreRequest::CountCompletion() {
    SessionManager* session = Globals::sessionManager.Get();
    // Zero stands for "nothing was counted", and AskAboutEnjoyment ignores it.
    if (!session) return 0;
    const auto previous = session->GetPreference(ScenariosCompleted);
    // A missing or unreadable count is taken as 0, so the next completion stores 1. A stored "9"
    // becomes 10, the first value that can prompt.
    const auto count = previous ? Engine::InvariantNumber::ParseInt32(*previous) : std::nullopt;
    const std::int32_t completed = count.value_or(0) + 1;
    // SavePreference updates the local values before it sends anything, so the next completion
    // reads this count without waiting for the service.
    session->SavePreference(std::string(ScenariosCompleted), Decimal(completed));
    return completed;
}

void SaveScoreRequest::AskAboutEnjoyment(std::int32_t completed) {
    // The test for zero or less is needed because 0 % 10 is also 0. Counts of 10 and 20 pass and
    // 11 does not; a non-zero HasRated on this device stops the prompt.
    if (completed <= 0 || completed % 10 != 0 || Engine::KeyValueStore::GetInt(HasRated, 0) != 0) return;
    Notices::OpenConfirmBox("ConfirmBox/Enjoying yourself",
                            "ConfirmBox/Are you enjoying your experience with Calyra", "ConfirmBox/Yes Label",
                            "ConfirmBox/No Label", LeaveReviewPrompt, LeaveFeedbackPrompt);
}

void SaveScoreRequest::LeaveReviewPrompt() {
    Notices::OpenConfirmBox("ConfirmBox/Submit review", "ConfirmBox/Would you like to submit a review",
                            "ConfirmBox/Yes Label", "ConfirmBox/No Label", OpenReview, nullptr);
}

void SaveScoreRequest::OpenReview() {
    // Only an opened store page stops the prompt; this platform has no app store with a page for it.
    Engine::Log::Warning("SaveScoreRequest::OpenReview::There is no app store page for this platform; the "
                         "review cannot be opened.");
}

void SaveScoreRequest::LeaveFeedbackPrompt() {
    Notices::OpenConfirmBox(
        "ConfirmBox/Submit feedback?",
        "ConfirmBox/Would you like to submit feedback to the developers so they can improve Calyra in the "
        "future?",
        "ConfirmBox/Yes Label", "ConfirmBox/No Label",
        [] {
            if (!MenuNavigation::Open("Velmora.FeedbackFormMenu", false))
                Engine::Log::Error(
                    "SaveScoreRequest::LeaveFeedbackPrompt::There is no feedback form on the main "
                    "menu object.");
        },
        nullptr);
}

} // namespace Velmora
