/*
 * Adds score events to a scenario and keeps its running total, sound effects and session log in
 * step. Both AddScoreEvent overloads reject incomplete input and then meet in Record, which does
 * the work.
 */
#include "scenario/Scenario.h"

#include "core/GameSounds.h"
#include "core/SessionActions.h"
#include "engine/core/Log.h"
#include "engine/text/InvariantNumber.h"

namespace Velmora {

namespace {
// A repeated event still reaches the session log: the log records what the learner did each time.
void Record(Scenario& scenario, const std::shared_ptr<Score>& s, const std::string& context) {
    // The total grows only when Add accepts the event: from 10, a +5 event accepted once and then
    // refused leaves 15, but two log lines.
    if (scenario.scoreEvents.Add(s, context)) {
        scenario.runningScoreTotal += s->score;
        scenario.NotifyEvents("runningScore", static_cast<float>(scenario.runningScoreTotal));
    }
    Scenario::PlayScoreSfx(s->score);
    SessionActions::Log("score event",
                        Engine::InvariantNumber::Format(s->score) + ": " + s->rationale + "; " + context);
}
} // namespace

void Scenario::PlayScoreSfx(std::int32_t score) {
    // A score of zero is silent, being neither gain nor loss.
    if (score == 0 || !GameSounds::HasSfx()) return;
    GameSounds::PlaySfx(score < 0 ? "ScoreNegative" : "ScorePositive");
}

void Scenario::AddScoreEvent(const std::shared_ptr<Score>& s, const std::string& context) {
    // The null test comes first because the next one dereferences the pointer.
    if (!s || s->rationale.empty() || context.empty()) {
        Engine::Log::Info("Scenario::AddScoreEvent::Bad score event data passed through. Score was null or "
                          "context was blank.");
        return;
    }
    Record(*this, s, context);
}

void Scenario::AddScoreEvent(std::int32_t score, const std::string& rationale, const std::string& context) {
    if (rationale.empty() || context.empty()) {
        Engine::Log::Info("Scenario::AddScoreEvent::Bad score event data passed through. Context or "
                          "rationale was blank.");
        return;
    }
    // setScore returns the temporary itself, which make_shared copies into a Score of its own.
    Record(*this, std::make_shared<Score>(Score().setScore(score, rationale)), context);
}

} // namespace Velmora
