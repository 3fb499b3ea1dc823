#pragma once

#include "online/SimWebRequest.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace Velmora {

// Asks for the current user agreement. Its reply skips the common completion step: the agreement
// text is long and carries no cookies worth keeping.
class EulaCheckRequest : public SimWebRequest {
public:
    struct SuccessfulResponse {
        std::string latest;
        std::string eula_content;
        static std::optional<SuccessfulResponse> FromJson(std::string_view json);
    };
    using Callback = std::function<void(const SuccessfulResponse&)>;

    static constexpr std::string_view ApiMethod = "check_eula";
    static constexpr std::string_view FormFieldCurrentEulaVersion = "current_eula_version";

    Callback onSuccess;
    // Runs once the request is over without a usable agreement reply: any status but 200 (after the
    // standard reaction), no reply at all, or one that does not parse.
    std::function<void()> onFailure;

    // `currentEulaVersion` is empty when the user never accepted one.
    static std::shared_ptr<EulaCheckRequest> Create(std::string url, const std::string& currentEulaVersion,
                                                    Callback onSuccess);
    EulaCheckRequest(std::string url, Engine::WebForm form, Callback onSuccess);
    void HandleResponse(const Engine::WebRequest& reply) override;

private:
    void OnFinished() override;

    bool succeeded = false;
};

} // namespace Velmora
