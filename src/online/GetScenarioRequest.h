#pragma once

#include "online/SimWebRequest.h"

#include <string>
#include <string_view>

namespace Velmora {

// Downloads one scenario package (a zip of the scenario folder) into `payload`.
class GetScenarioRequest : public SimWebRequest {
public:
    static constexpr std::string_view ApiMethod = "stream_scenario";

    // Both ids must be whole numbers; a request built from anything else is never sent.
    GetScenarioRequest(std::string url, const std::string& simv_id, const std::string& sim_id);

    Engine::Routine QueryServer() override;
    void HandleResponse(const Engine::WebRequest& reply) override;

    // Only digits: the ids go into the address.
    static bool IsWholeNumber(std::string_view id);

private:
    const bool idsAreWholeNumbers;
};

} // namespace Velmora
