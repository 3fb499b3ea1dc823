#pragma once

#include "online/SimWebRequest.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace Velmora {

// Sends the total a learner reached in a scenario version; each saved score counts one more
// completed scenario in the preference "scenariosCompleted", and every tenth asks whether the learner
// enjoys the program, unless this device has opened the store page already ("HasRated").
class SaveScoreRequest : public SimWebRequest {
public:
    static constexpr std::string_view ApiMethod = "add_score";
    static constexpr std::string_view ScenariosCompleted = "scenariosCompleted";
    static constexpr std::string_view HasRated = "HasRated";

    const std::int32_t simulationId;
    const std::optional<std::int32_t> scenarioVersionId;
    const std::int32_t scenarioScore;

    static std::shared_ptr<SaveScoreRequest> Create(std::string url, std::int32_t simulationId,
                                                    std::optional<std::int32_t> simv_id, std::int32_t score);
    SaveScoreRequest(std::string url, std::int32_t simulationId, std::optional<std::int32_t> simv_id,
                     std::int32_t score, Engine::WebForm form);
    void HandleResponse(const Engine::WebRequest& reply) override;

    // The prompt's answers: a review in the app store, or the feedback form.
    static void LeaveReviewPrompt();
    static void OpenReview();
    static void LeaveFeedbackPrompt();

private:
    // The new count of completed scenarios.
    static std::int32_t CountCompletion();
    static void AskAboutEnjoyment(std::int32_t completed);
};

} // namespace Velmora
