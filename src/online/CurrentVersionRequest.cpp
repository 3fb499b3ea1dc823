/*
 * Asks the service for its current build and compares that with the running one. Create fills the
 * form, HandleResponse sorts the reply by status, and a 200 body that parses goes to
 * ReceiveVersion. There the answer is stored in the public fields first, and the new-version menu
 * opens only if IsNewerBuild agrees.
 */
#include "online/CurrentVersionRequest.h"

#include "core/BuildInfo.h"
#include "core/JsonHelper.h"
#include "core/MenuNavigation.h"
#include "core/SafeLocalize.h"
#include "core/SessionActions.h"
#include "engine/core/Log.h"
#include "engine/net/WebRequest.h"


#include <charconv>

namespace Velmora {

std::optional<CurrentVersionRequest::SuccessfulResponse>
CurrentVersionRequest::SuccessfulResponse::FromJson(std::string_view json) {
    using Helpers::JsonHelper;
    const auto object = JsonHelper::ParseObject(json);
    if (!object) return std::nullopt;
    SuccessfulResponse record;
    // A missing build number becomes an empty string, which IsNewerBuild rejects, so such a reply
    // never announces an update.
    record.currentBuild = JsonHelper::Id(*object, "currentBuild").value_or("");
    record.url = JsonHelper::Text(*object, "url").value_or("");
    return record;
}

std::shared_ptr<CurrentVersionRequest>
CurrentVersionRequest::Create(std::string url, std::int32_t simulationId, std::string_view platform) {
    Engine::WebForm form;
    form.AddField("simulationID", std::to_string(simulationId));
    form.AddField("platform", platform);
    return std::make_shared<CurrentVersionRequest>(std::move(url), std::move(form));
}

CurrentVersionRequest::CurrentVersionRequest(std::string url, Engine::WebForm form)
    : SimWebRequest(std::move(url), std::string(ApiMethod), false, std::move(form)) {}

bool CurrentVersionRequest::IsNewerBuild(std::string_view currentBuild, std::int32_t buildInUse) {
    // Strictly digits: a grouped or decimal number is not a build number.
    std::int64_t number = 0;
    const char* end = currentBuild.data() + currentBuild.size();
    const auto [stop, error] = std::from_chars(currentBuild.data(), end, number);
    // The whole text must be consumed: "1,205" stops at the comma and "12.5" at the point, so both
    // are refused. A number too large for 64 bits sets error. With build 1204 in use, "1205" is
    // newer and "1204" is not.
    return !currentBuild.empty() && error == std::errc() && stop == end && number > buildInUse;
}

void CurrentVersionRequest::HandleResponse(const Engine::WebRequest& reply) {
    CompleteRequest(reply);
    switch (status) {
    case 200:
        // An unreadable body is only logged; the version fields keep their earlier values.
        if (const auto record = SuccessfulResponse::FromJson(reply.body()))
            ReceiveVersion(*record);
        else
            Engine::Log::Error("CurrentVersionRequest::HandleResponse::The version reply did not parse");
        break;
    case 412:
        Engine::Log::Info("Simulation not recognised");
        responseMessage = SafeLocalize::Localize("Menus/Login/Unknown Simulation");
        SessionActions::Log("get version failure", "unknown simulation!");
        break;
    case 400:
        Engine::Log::Error(
            "CurrentVersionRequest::HandleResponse::Simulation or platform not recognised. Have you "
            "added Android as a platform on the website?");
        responseMessage = SafeLocalize::Localize("Menus/Errors/Unknown Simulation or Platform");
        SessionActions::Log("get version failure", "unknown simulation or platform!");
        break;
    default:
        DefaultHandler(reply);
        break;
    }
}

void CurrentVersionRequest::ReceiveVersion(const SuccessfulResponse& record) {
    newVersion = record.currentBuild;
    newVersionURL = record.url;
    const std::int32_t buildInUse = BuildInfo::buildNumber();
    Engine::Log::Info("CurrentVersionRequest::Server build number received [" + newVersion +
                      "] - build in use is [" + std::to_string(buildInUse) + "]");
    SessionActions::Log("Received version check", newVersion);
    // Cleared before the comparison, so the flag reflects this reply alone. newVersion and
    // newVersionURL stay filled even when the build is not newer.
    newVersionAvailable = false;
    if (!IsNewerBuild(record.currentBuild, buildInUse)) return;
    newVersionAvailable = true;
    // A menu that does not open only costs a warning: newVersionAvailable is already true, so code
    // that reads the flag still learns of the build.
    if (!MenuNavigation::Open("Velmora.NewVersionMenu"))
        Engine::Log::Warning(
            "CurrentVersionRequest::HandleResponse::No new-version menu on the main menu object");
    SessionActions::Log("Found new version available", "current version is " + std::to_string(buildInUse));
}

} // namespace Velmora
