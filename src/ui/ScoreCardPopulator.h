#pragma once

#include "engine/core/Ref.h"
#include "scenario/ScoreEvent.h"
#include "ui/MenuPopulator.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {
class GameObject;
class Text;
class Transform;
} // namespace Engine

namespace Velmora {

class ScoreCardMenu;

// Fills the score card: one row per score event (its own children), then the summary of points,
// percentage, grade and time taken.
class ScoreCardPopulator : public MenuPopulator {
public:
    static constexpr std::string_view DefaultSummaryName = "SummaryPanel";

    Engine::Ref<Engine::Transform> summaryPanel;
    Engine::Ref<ScoreCardMenu> menu;
    // Kept outside the rows.
    Engine::Ref<Engine::GameObject> scoreItemTemplate;
    Engine::Ref<Engine::GameObject> followUpNoticeTemplate;
    Engine::Ref<Engine::Text> timeTaken;
    Engine::Ref<Engine::GameObject> continueButton;

    void Awake() override;
    void SetupScoreCard(ScoreCardMenu* card);
    void SetupScoreItems(const std::vector<ScoreEvent>& scoreEvents);
    void SetupScoreSummary(std::int32_t total, std::int32_t max);

    // total / max × 100 rounded half to even; 0 when max is 0 or less (no share can be given).
    static std::int64_t PercentageOf(std::int32_t total, std::int32_t max);
    // The grade's localisation term for a total and its rounded percentage.
    static std::string GradeTerm(std::int32_t total, std::int64_t percent);
    // Minutes within the hour and seconds, two digits each: 3725 s gives "02:05".
    static std::string TimeTakenText(float seconds);
};

} // namespace Velmora
