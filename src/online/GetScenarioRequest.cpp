/*
 * Downloads a scenario package, with both ids carried in the query string instead of a form. The
 * constructor builds the path and records whether the ids are whole numbers; `QueryServer` reads
 * that flag and ends at once if they are not. Otherwise the base routine runs, and
 * `HandleResponse` stores the body in `payload` on a 200 or reports the refusal.
 */
#include "online/GetScenarioRequest.h"

#include "core/MenuNavigation.h"
#include "core/Notices.h"
#include "core/SafeLocalize.h"
#include "core/SessionActions.h"
#include "engine/core/Log.h"
#include "engine/net/UrlEncoding.h"
#include "engine/net/WebRequest.h"

#include <algorithm>
#include <cctype>

namespace Velmora {

namespace {
// Ids "7" and "12" give "stream_scenario?simv_id=7&sim_id=12". The path is built before the ids
// are judged, so encoding keeps characters such as "&" from splitting the query in the logged path
// too.
std::string PackagePath(const std::string& simvId, const std::string& simId) {
    return std::string(GetScenarioRequest::ApiMethod) +
           "?simv_id=" + Engine::UrlEncoding::EncodeComponent(simvId) +
           "&sim_id=" + Engine::UrlEncoding::EncodeComponent(simId);
}

void ShowError(const std::string& message) {
    Notices::DisplayErrorMessage(message, "Error");
}
} // namespace

GetScenarioRequest::GetScenarioRequest(std::string url, const std::string& simv_id, const std::string& sim_id)
    : SimWebRequest(std::move(url), PackagePath(simv_id, sim_id), true),
      idsAreWholeNumbers(IsWholeNumber(simv_id) && IsWholeNumber(sim_id)) {}

bool GetScenarioRequest::IsWholeNumber(std::string_view id) {
    // `all_of` is true for an empty range, hence the separate empty test. The `unsigned char`
    // parameter matters because `isdigit` is undefined for negative values. "042" passes; "-1",
    // "1.5" and "" do not.
    return !id.empty() && std::all_of(id.begin(), id.end(), [](unsigned char c) { return std::isdigit(c); });
}

Engine::Routine GetScenarioRequest::QueryServer() {
    if (!idsAreWholeNumbers) {
        Engine::Log::Error("GetScenarioRequest::QueryServer:: Not sent: the version and simulation ids must "
                           "be whole numbers [" +
                           apiMethod + "]");
        // The base routine is skipped on this path, so the request marks itself finished here;
        // otherwise code waiting on `finished` would not see it end. Status 0 and an untouched
        // `payload` tell that nothing was received.
        status = 0;
        finished = true;
        co_return;
    }
    co_await SimWebRequest::QueryServer();
}

void GetScenarioRequest::HandleResponse(const Engine::WebRequest& reply) {
    CompleteRequest(reply);
    switch (status) {
    case 200:
        Engine::Log::Info("Scenario Received");
        payload = reply.body();
        break;
    case 403:
        ShowError(SafeLocalize::Localize("ErrorMessage/Scenario Unauthorized"));
        break;
    case 412:
        Engine::Log::Info("Simulation not recognised");
        responseMessage = SafeLocalize::Localize("Unknown simulation");
        MenuNavigation::OpenMainMenu();
        ShowError(responseMessage);
        SessionActions::Log("login failure", "unknown simulation!");
        break;
    default:
        DefaultHandler(reply);
        break;
    }
}

} // namespace Velmora
