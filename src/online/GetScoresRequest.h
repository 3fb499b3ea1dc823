#pragma once

#include "online/HighScore.h"
#include "online/SimWebRequest.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Velmora {

// Asks for one page of a catalogue scenario's high scores, optionally of one version, and tells the
// menu that asked once the page is read.
class GetScoresRequest : public SimWebRequest {
public:
    static constexpr std::string_view ApiMethod = "get_scores";

    // The reply object; the counts come as text.
    struct SuccessfulResponse {
        std::string total_rows;
        std::string total_filtered_rows;
        std::string scenario_name;
        std::string results_per_page;
        std::vector<HighScore> scores;

        // Nothing when the text is not an object or its "scores" is not an array of rows.
        static std::optional<SuccessfulResponse> FromJson(std::string_view text);
    };

    std::int32_t total_rows = 0;
    std::int32_t total_filtered_rows = 0;
    std::string scenario_name;
    std::int32_t results_per_page = 0;
    std::vector<HighScore> highScores;
    std::function<void()> requesting;

    static std::shared_ptr<GetScoresRequest> Create(std::string url, std::int32_t simulationId,
                                                    const std::string& scenarioName,
                                                    const std::string& scenarioVersion,
                                                    std::int32_t resultsPerPage, std::int32_t resultsPage,
                                                    std::function<void()> requesting);
    GetScoresRequest(std::string url, Engine::WebForm form, std::function<void()> requesting);
    void HandleResponse(const Engine::WebRequest& reply) override;

private:
    void ReadPage(std::string_view text);
};

} // namespace Velmora
