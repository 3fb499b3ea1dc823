/*
 * Keeps score events in two containers that change together: a vector for the order and a set of
 * keys that turns repeats away.
 */
#include "scenario/ScoreEventList.h"

#include "engine/text/InvariantNumber.h"

namespace Velmora {

std::string ScoreEventList::KeyOf(std::int32_t points, const std::string& rationale,
                                  const std::string& context) {
    return Engine::InvariantNumber::Format(points) + ":" +
           Engine::InvariantNumber::Format(static_cast<std::int64_t>(rationale.size())) + ":" + rationale +
           context;
}

bool ScoreEventList::Add(const std::shared_ptr<Score>& score, const std::string& context) {
    std::string key = KeyOf(score->score, score->rationale, context);
    if (!keys.insert(key).second) return false;
    // The key is fixed here, so a rationale translated later does not change it.
    entries.emplace_back(std::move(key), ScoreEvent().SetScoreEvent(score, context));
    return true;
}

void ScoreEventList::Clear() {
    entries.clear();
    keys.clear();
}

} // namespace Velmora
