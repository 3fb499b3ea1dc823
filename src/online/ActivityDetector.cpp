#include "online/ActivityDetector.h"

#include "core/Globals.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/TypeRegistry.h"
#include "engine/input/Input.h"
#include "engine/text/Format.h"
#include "online/KeepAliveRequest.h"
#include "online/SessionManager.h"
#include "online/WebserverManager.h"

#include <cmath>

namespace Velmora {

ENGINE_REGISTER_TYPE(Velmora::ActivityDetector, Engine::Behaviour, "Velmora.ActivityDetector") {
    type.Field("maxInactivitySeconds", &ActivityDetector::maxInactivitySeconds)
        .Method("KeepAlive", &ActivityDetector::KeepAlive);
}

using Engine::Log;

namespace {
float Now() {
    return static_cast<float>(Engine::Time::realtimeSinceStartup());
}

std::string WholeSeconds(float seconds) {
    return std::to_string(static_cast<long long>(std::floor(seconds)));
}
} // namespace

// Pointer movement alone does not count: a mouse nudged by accident must not keep a session open.
// Typed text does, also when it arrives without a key held (an on-screen keyboard, a paste).
bool ActivityDetector::InputThisFrame() {
    return Engine::Input::touchCount() > 0 || Engine::Input::anyKey() ||
           !Engine::Input::inputString().empty();
}

void ActivityDetector::Update() {
    const float now = Now();
    if (InputThisFrame()) {
        lastActive = now;
    } else if (now - lastActive > static_cast<float>(maxInactivitySeconds) && Globals::authenticationInfo) {
        SessionManager* session = Globals::sessionManager.Get();
        if (session && !session->logoutActive) {
            Log::Info(Engine::Format::Substitute("Logging out due to inactivity period of {0} seconds",
                                                 {WholeSeconds(now - lastActive)}));
            session->Logout(true);
        }
    }
    if (now - lastKeepAliveRequest >
        static_cast<float>(maxInactivitySeconds) * KeepAliveRequestThresholdRatio)
        KeepAlive();
}

void ActivityDetector::KeepAlive() {
    if (keepAliveRequestInProgress) return;
    const WebserverManager* manager = Globals::webserverManager.Get();
    if (!manager) return;
    Log::Info(Engine::Format::Substitute(
        "Sending keep_alive request. Last keep alive request occurred {0} seconds ago",
        {WholeSeconds(Now() - lastKeepAliveRequest)}));
    const Engine::Ref<ActivityDetector> self(this);
    auto request = std::make_shared<KeepAliveRequest>(
        manager->ApiCallBaseUrl(),
        [self](KeepAliveRequest&, const std::optional<KeepAliveRequest::SuccessfulResponse>& reply) {
            ActivityDetector* detector = self.Get();
            if (!detector) return;
            detector->lastKeepAliveRequest = Now();
            if (reply) detector->ApplyLimit(reply->max_inactivity_seconds);
            detector->keepAliveRequestInProgress = false;
        });
    keepAliveRequestInProgress = true;
    WebserverManager::RunWebRequest(request);
}

void ActivityDetector::ApplyLimit(std::optional<std::int32_t> seconds) {
    if (!seconds || *seconds <= 0) {
        Log::Warning(
            "ActivityDetector::KeepAlive::The service's inactivity limit is missing or not positive; "
            "keeping " +
            std::to_string(maxInactivitySeconds) + " seconds");
        return;
    }
    maxInactivitySeconds = *seconds;
}

} // namespace Velmora
