#pragma once

#include "online/SimWebRequest.h"
#include "scenario/ScenarioManifestItem.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Velmora {

// Asks the service for the running edition's scenario catalogue. The reply is kept as text for the
// catalogue cache; its entries only show that the text is a usable catalogue.
class GetManifestRequest : public SimWebRequest {
public:
    struct SuccessfulResponse {
        std::vector<ScenarioManifestItem> scenarios;
        // None when the text is not well-formed XML rooted at `scenarios`.
        static std::optional<SuccessfulResponse> FromXml(std::string_view xml);
    };

    static constexpr std::string_view ApiMethod = "manifest";

    // Set only when the reply passed the check.
    std::optional<std::vector<ScenarioManifestItem>> scenarios;
    // The text of a 200 reply, verbatim.
    std::string returnedXml;

    static std::shared_ptr<GetManifestRequest> Create(std::string url, std::int32_t simulationId);
    GetManifestRequest(std::string url, Engine::WebForm form);
    void HandleResponse(const Engine::WebRequest& reply) override;

private:
    void ReceiveCatalogue(const std::string& text);
};

} // namespace Velmora
