#pragma once

#include "online/SimWebRequest.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string_view>

namespace Velmora {

// Keeps the service's session open and reads the inactivity limit it applies. A failed keep-alive
// shows nothing and signs nobody out.
class KeepAliveRequest : public SimWebRequest {
public:
    static constexpr std::string_view ApiMethod = "keep_alive";

    struct SuccessfulResponse {
        // Nothing when the reply lacks the field or it is not a whole number.
        std::optional<std::int32_t> max_inactivity_seconds;
        static SuccessfulResponse FromJson(std::string_view json);
    };
    // Runs once per request, whatever the outcome; the record only for a 200 reply.
    using Completion = std::function<void(KeepAliveRequest&, const std::optional<SuccessfulResponse>&)>;

    KeepAliveRequest(std::string url, Completion onComplete);

    void HandleResponse(const Engine::WebRequest& reply) override;

private:
    void OnFinished() override;

    Completion onComplete;
    std::optional<SuccessfulResponse> reply;
};

} // namespace Velmora
