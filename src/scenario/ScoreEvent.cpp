/*
 * Stores a shared score with its context and returns itself for chaining.
 */
#include "scenario/ScoreEvent.h"

namespace Velmora {

ScoreEvent& ScoreEvent::SetScoreEvent(std::shared_ptr<Score> s, const std::string& c) {
    score = std::move(s);
    context = c;
    return *this;
}

} // namespace Velmora
