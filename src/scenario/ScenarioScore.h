#pragma once

#include "scenario/ScoreEvent.h"

#include <cstdint>
#include <vector>

namespace Velmora {

// A finished run's score as a record: its score events, the maximum and the total, -1 while unknown.
// The session manager keeps a list of them for the signed-in session; nothing fills it yet.
class ScenarioScore {
public:
    std::vector<ScoreEvent> scoreEvents;
    std::int32_t maxScore = -1;
    std::int32_t totalScore = -1;
};

} // namespace Velmora
