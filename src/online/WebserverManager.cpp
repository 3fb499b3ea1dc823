/*
 * Chooses the address of the online service and runs web requests as coroutines on the active
 * manager. An address from the command line goes before one from the device settings, and the
 * production address is the fallback; the choice is made once per manager and then kept.
 * SavePreference and SaveScore build their requests, pass them to RunWebRequest and return them,
 * so a caller can wait on `finished`.
 */
#include "online/WebserverManager.h"

#include "core/DevicePrefsHelper.h"
#include "core/Globals.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/StaticResets.h"
#include "engine/core/TypeRegistry.h"
#include "engine/io/KeyValueStore.h"
#include "online/SavePreferenceRequest.h"
#include "online/SaveScoreRequest.h"
#include "online/ServerUrlPolicy.h"
#include "online/SessionManager.h"
#include "online/SimWebRequest.h"

namespace Velmora {

ENGINE_REGISTER_TYPE(Velmora::WebserverManager, Engine::Behaviour, "Velmora.WebserverManager") {
    type.Field("playerID", &WebserverManager::playerID)
        .Field("offline", &WebserverManager::offline)
        .Field("simulationID", &WebserverManager::simulationID)
        .Field("supportAddress", &WebserverManager::supportAddress);
}

namespace {

// A local static is constructed on first use, so it is ready whichever static initialiser or
// caller comes first.
std::string& CommandLineServerUrl() {
    static std::string url;
    return url;
}

Engine::StaticReset reset{[] { CommandLineServerUrl().clear(); }};

// Holds the request until its send routine has ended.
Engine::Routine RunToEnd(std::shared_ptr<SimWebRequest> request) {
    // The coroutine holds `request` by value; with a reference, the object could be destroyed
    // while its routine is suspended.
    co_await request->QueryServer();
}

} // namespace

// Has to be called before the first ServerUrl(), because a manager that has resolved its address
// does not look here again.
void WebserverManager::SetCommandLineServerUrl(std::string url) {
    CommandLineServerUrl() = std::move(url);
}

std::string WebserverManager::ServerUrl() const {
    if (!resolvedServerUrl) resolvedServerUrl = ResolveServerUrl();
    return *resolvedServerUrl;
}

std::string WebserverManager::ResolveServerUrl() const {
    const std::string production = ProductionServerUrl();
    struct Candidate {
        std::string url;
        std::string_view source;
    };
    // The order is the precedence: with both set and acceptable, the command line wins and the
    // device setting is not examined.
    const Candidate candidates[] = {
        {CommandLineServerUrl(), "the command line"},
        {Engine::KeyValueStore::GetString(DevicePrefsHelper::PrefServerUrl),
         "the device setting \"server_url\""},
    };
    for (const auto& [url, source] : candidates) {
        if (url.empty()) continue;
        // A refused address does not end the search: if the command line gives plain http to
        // another machine, the device setting still gets its turn.
        if (ServerUrlPolicy::IsAcceptable(url)) {
            const std::string address = ServerUrlPolicy::WithTrailingSlash(url);
            Engine::Log::Info("WebserverManager::ServerUrl::Using the service at " +
                              ServerUrlPolicy::ForLog(address) + " from " + std::string(source) + ".");
            return address;
        }
        Engine::Log::Error(
            "WebserverManager::ServerUrl::Refused the service address " + ServerUrlPolicy::ForLog(url) +
            " from " + std::string(source) +
            ": only https, or plain http to this machine (127.0.0.0/8, ::1, localhost), is allowed "
            "and the address may not carry a user name or password. Keeping " +
            production + ".");
    }
    // Returned as configured, with no slash added, so the setting must bring its own.
    return production;
}

void WebserverManager::RunWebRequest(std::shared_ptr<SimWebRequest> webRequest) {
    if (!webRequest) return;
    WebserverManager* manager = Globals::webserverManager.Get();
    if (!manager || !manager->gameObject().activeInHierarchy()) {
        Engine::Log::Error("WebserverManager::RunWebRequest::No active web server manager to send " +
                           webRequest->apiMethod + "; the request ends unsent.");
        // Waiters stop on `finished`, so it is set even though nothing was sent. `sent` stays
        // false, which tells this case from a completed exchange, and OnFinished is not run.
        webRequest->finished = true;
        return;
    }
    manager->StartCoroutine(RunToEnd(std::move(webRequest)));
}

std::shared_ptr<SavePreferenceRequest> WebserverManager::SavePreference(const std::string& name,
                                                                        const std::string& value) {
    const SessionManager* session = Globals::sessionManager.Get();
    // While nobody is signed in there is no account to save to, so callers must expect a null
    // result.
    if (!session || session->username.empty()) return nullptr;
    auto request = SavePreferenceRequest::Create(ApiCallBaseUrl(), name, value);
    // Passes a copy of the pointer, so the caller's share remains valid for the return.
    RunWebRequest(request);
    return request;
}

std::shared_ptr<SaveScoreRequest> WebserverManager::SaveScore(std::optional<std::int32_t> simv_id,
                                                              std::int32_t score) {
    // A score needs the id it belongs to; without one nothing is sent and the result is null. A
    // score of 0 is sent like any other.
    if (!simv_id) return nullptr;
    auto request = SaveScoreRequest::Create(ApiCallBaseUrl(), simulationID, simv_id, score);
    RunWebRequest(request);
    return request;
}

} // namespace Velmora
