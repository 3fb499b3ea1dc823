#pragma once

#include "online/SimWebRequest.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

namespace Velmora {

// Sends the stars a learner gave the loaded scenario's latest version.
class SaveRatingRequest : public SimWebRequest {
public:
    static constexpr std::string_view ApiMethod = "rating";

    const std::int32_t simulationId;
    const std::int32_t scenarioVersionId;
    const std::int32_t rating;

    // Null (logged) when no scenario is loaded or its latest version id is not a whole number, as
    // for a scenario that was never uploaded.
    static std::shared_ptr<SaveRatingRequest> Create(std::string url, std::int32_t simulationId,
                                                     std::int32_t rating);
    SaveRatingRequest(std::string url, std::int32_t simulationId, std::int32_t simv_id, std::int32_t rating,
                      Engine::WebForm form);
    void HandleResponse(const Engine::WebRequest& reply) override;
};

} // namespace Velmora
