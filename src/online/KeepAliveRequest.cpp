#include "online/KeepAliveRequest.h"

#include "engine/net/WebRequest.h"

#include <nlohmann/json.hpp>

#include <limits>

namespace Velmora {

KeepAliveRequest::KeepAliveRequest(std::string url, Completion onComplete)
    : SimWebRequest(std::move(url), std::string(ApiMethod), false), onComplete(std::move(onComplete)) {}

// Here rather than in the handler, which a 404 skips: the caller must always hear back.
void KeepAliveRequest::OnFinished() {
    if (onComplete) onComplete(*this, reply);
}

void KeepAliveRequest::HandleResponse(const Engine::WebRequest& web) {
    CompleteRequest(web);
    if (status != 200) return;
    SuccessfulResponse record;
    const auto json = nlohmann::json::parse(web.body(), nullptr, false);
    const auto limit = json.is_object() ? json.find("max_inactivity_seconds") : json.end();
    if (limit != json.end() && limit->is_number_integer()) {
        const auto seconds = limit->get<std::int64_t>();
        if (seconds >= std::numeric_limits<std::int32_t>::min() &&
            seconds <= std::numeric_limits<std::int32_t>::max())
            record.max_inactivity_seconds = static_cast<std::int32_t>(seconds);
    }
    reply = record;
}

} // namespace Velmora
