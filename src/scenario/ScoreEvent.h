#pragma once

#include "scenario/Score.h"

#include <memory>
#include <string>

namespace Velmora {

// A score that was earned, with what the learner did to earn it. The score is shared with its
// response or option, so a rationale translated later shows translated on the score card.
class ScoreEvent {
public:
    std::shared_ptr<Score> score;
    std::string context;

    ScoreEvent& SetScoreEvent(std::shared_ptr<Score> s, const std::string& c);
};

} // namespace Velmora
