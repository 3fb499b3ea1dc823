/*
 * Requests a page of high scores and publishes it to the menu that asked. `Create` builds the
 * form, leaving out optional fields, and `HandleResponse` hands a 200 body to `ReadPage`. There
 * the JSON is first read into a separate `SuccessfulResponse`, and its text counts are converted
 * to numbers. The request's public members change only after all of that worked, and `requesting`
 * is called last.
 */
#include "online/GetScoresRequest.h"

#include "core/JsonHelper.h"
#include "core/SessionActions.h"
#include "engine/core/Log.h"
#include "engine/net/WebRequest.h"
#include "engine/text/InvariantNumber.h"

#include <nlohmann/json.hpp>

namespace Velmora {

namespace {
std::string Decimal(std::int32_t value) {
    return Engine::InvariantNumber::Format(value);
}
} // namespace

std::optional<GetScoresRequest::SuccessfulResponse>
GetScoresRequest::SuccessfulResponse::FromJson(std::string_view text) {
    using Helpers::JsonHelper;
    const auto object = JsonHelper::ParseObject(text);
    if (!object) return std::nullopt;
    // The array of rows is the one member required here. The others fall back to empty text, and
    // `ReadPage` decides whether the counts are usable.
    const auto* scores = JsonHelper::Array(*object, "scores");
    if (!scores) return std::nullopt;
    SuccessfulResponse response;
    response.total_rows = JsonHelper::Id(*object, "total_rows").value_or("");
    response.total_filtered_rows = JsonHelper::Id(*object, "total_filtered_rows").value_or("");
    response.scenario_name = JsonHelper::Text(*object, "scenario_name").value_or("");
    response.results_per_page = JsonHelper::Id(*object, "results_per_page").value_or("");
    try {
        // Converts the rows through the `from_json` of `HighScore`, which throws for a row that is
        // not an object. One such row rejects the whole page: [{}, 5] gives nothing, while [{}]
        // gives one row of empty texts.
        scores->get_to(response.scores);
    } catch (const nlohmann::json::exception&) {
        return std::nullopt;
    }
    return response;
}

std::shared_ptr<GetScoresRequest>
GetScoresRequest::Create(std::string url, std::int32_t simulationId, const std::string& scenarioName,
                         const std::string& scenarioVersion, std::int32_t resultsPerPage,
                         std::int32_t resultsPage, std::function<void()> requesting) {
    Engine::WebForm form;
    form.AddField("simulationID", Decimal(simulationId));
    form.AddField("scenario_name", scenarioName);
    // An empty version leaves the field out, so the scores are not narrowed to one version. The
    // two numbers below work alike: 20 per page with page 0 sends `results_per_page` alone.
    if (!scenarioVersion.empty()) form.AddField("scenario_version", scenarioVersion);
    if (resultsPerPage > 0) form.AddField("results_per_page", Decimal(resultsPerPage));
    if (resultsPage > 0) form.AddField("results_page", Decimal(resultsPage));
    return std::make_shared<GetScoresRequest>(std::move(url), std::move(form), std::move(requesting));
}

GetScoresRequest::GetScoresRequest(std::string url, Engine::WebForm form, std::function<void()> requesting)
    : SimWebRequest(std::move(url), std::string(ApiMethod), true, std::move(form)),
      requesting(std::move(requesting)) {}

void GetScoresRequest::HandleResponse(const Engine::WebRequest& reply) {
    CompleteRequest(reply);
    if (status == 200) {
        Engine::Log::Info("Scores retrieved");
        ReadPage(reply.body());
    } else {
        DefaultHandler(reply);
    }
    Engine::Log::Info("GetScoresRequest::HandleResponse Get Scores attempt complete: " + responseMessage);
}

// A reply that does not read whole leaves the menu's board as it was.
void GetScoresRequest::ReadPage(std::string_view text) {
    const auto page = SuccessfulResponse::FromJson(text);
    // Without a parsed page both counts are empty as well, so the single test below also guards
    // the later uses of `page`.
    const auto rows = page ? Engine::InvariantNumber::ParseInt32(page->total_rows) : std::nullopt;
    const auto filtered =
        page ? Engine::InvariantNumber::ParseInt32(page->total_filtered_rows) : std::nullopt;
    if (!rows || !filtered) {
        Engine::Log::Error("GetScoresRequest::HandleResponse::The high-score reply could not be read");
        return;
    }
    // Nothing is assigned before this point, so a rejected reply cannot leave new counts beside
    // old rows.
    total_rows = *rows;
    total_filtered_rows = *filtered;
    scenario_name = page->scenario_name;
    highScores = page->scores;
    SessionActions::Log("retrieved high scores", scenario_name);
    Engine::Log::Info(
        "total_rows: " + Decimal(total_rows) + " total_filtered_rows: " + Decimal(total_filtered_rows) +
        " scenario_name: " + scenario_name + " highScores.Length: " + std::to_string(highScores.size()));
    // Must stay after the assignments, because the callback may read the members of this request.
    // It is not called for a failed or unreadable reply.
    if (requesting) requesting();
}

} // namespace Velmora
