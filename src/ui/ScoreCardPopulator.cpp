/*
 * Draws the score card from the values ScoreCardMenu has already read. SetupScoreCard is the entry
 * point: it builds the event rows, fills the summary and shows the continue button only when a
 * follow-up scenario is set. Rows, the follow-up notice and possibly the summary panel share one
 * parent, so their sibling order decides the layout. The static helpers turn totals and times into
 * the displayed numbers and terms.
 */
#include "ui/ScoreCardPopulator.h"

#include "core/SafeLocalize.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/text/Format.h"
#include "engine/text/InvariantNumber.h"
#include "engine/text/Rounding.h"
#include "engine/ui/Text.h"
#include "scenario/Scenario.h"
#include "ui/ScoreCardMenu.h"

#include <cmath>

namespace Velmora {

ENGINE_REGISTER_TYPE(Velmora::ScoreCardPopulator, Velmora::MenuPopulator, "Velmora.ScoreCardPopulator") {
    type.Field("summaryPanel", &ScoreCardPopulator::summaryPanel)
        .Field("menu", &ScoreCardPopulator::menu)
        .Field("scoreItemTemplate", &ScoreCardPopulator::scoreItemTemplate)
        .Field("followUpNoticeTemplate", &ScoreCardPopulator::followUpNoticeTemplate)
        .Field("timeTaken", &ScoreCardPopulator::timeTaken)
        .Field("continueButton", &ScoreCardPopulator::continueButton);
}

void ScoreCardPopulator::Awake() {
    // A panel already assigned wins; the search by name is only a fallback.
    if (!summaryPanel) summaryPanel = transform().Find(DefaultSummaryName);
}

void ScoreCardPopulator::SetupScoreCard(ScoreCardMenu* card) {
    menu = card;
    if (!card) return;
    // The two steps are independent: a missing row template stops the rows but not the summary.
    SetupScoreItems(card->scoreEvents);
    SetupScoreSummary(card->total, card->maxScore);
    if (Engine::GameObject* button = continueButton.Get())
        button->SetActive(ScoreCardMenu::loadScenarioID > 0);
}

void ScoreCardPopulator::SetupScoreItems(const std::vector<ScoreEvent>& scoreEvents) {
    const Engine::GameObject* row = scoreItemTemplate.Get();
    if (!row) {
        Engine::Log::Error("ScoreCardPopulator::SetupScoreItems::No score item template set.");
        return;
    }
    // A summary panel among the rows stays after them.
    Engine::Transform* summary = summaryPanel.Get();
    const bool summaryAmongRows = summary && summary->parent() == &transform();
    // The panel is moved to the end first, since the one child kept by RebuildRows is meant to be
    // the last.
    if (summaryAmongRows) summary->SetSiblingIndex(transform().childCount() - 1);
    const int kept = summaryAmongRows ? 1 : 0;

    const auto rows = RebuildRows(*row, scoreEvents.size(), nullptr, kept);
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const ScoreEvent& event = scoreEvents[i];
        Engine::Transform& item = rows[i]->transform();
        SetChildText(item, "Action", event.context);
        SetChildText(item, "Feedback", event.score ? event.score->rationale : "");
        // An event without a score still gets a row, with empty feedback and 0 points.
        SetChildText(item, "Score", Engine::InvariantNumber::Format(event.score ? event.score->score : 0));
    }
    if (ScoreCardMenu::loadScenarioID <= 0) return;
    const Engine::GameObject* notice = followUpNoticeTemplate.Get();
    if (!notice) {
        Engine::Log::Error("ScoreCardPopulator::SetupScoreItems::No follow-up notice template set.");
        return;
    }
    Engine::GameObject* shown = Instantiate(*notice, &transform());
    // The notice goes after the rows but before a kept summary. With five children, the new notice
    // included, and kept at 1, the index is 5 - 1 - 1 = 3 and the summary stays at 4; with kept at
    // 0 the notice is last.
    shown->transform().SetSiblingIndex(transform().childCount() - 1 - kept);
    shown->SetActive(true);
}

std::int64_t ScoreCardPopulator::PercentageOf(std::int32_t total, std::int32_t max) {
    if (max <= 0) return 0;
    // The product is formed in double, so a large total cannot overflow 32 bits. 1 of 8 is 12.5
    // and gives 12, while 3 of 8 is 37.5 and gives 38. A negative total stays negative here,
    // unlike the share kept by the card: -5 of 20 gives -25.
    return Engine::Rounding::RoundToEven(static_cast<double>(total) * 100.0 / static_cast<double>(max));
}

std::string ScoreCardPopulator::GradeTerm(std::int32_t total, std::int64_t p) {
    // The sign is taken from the total because the percentage can hide it: -1 of 1000 rounds to 0.
    if (total < 0) return "Score Card/Grades/F minus minus";
    // The limits are tested in rising order, so each line needs only its upper bound; 80 falls
    // past the B test and becomes B plus.
    if (p < 20) return "Score Card/Grades/F minus";
    if (p < 50) return "Score Card/Grades/F";
    if (p < 60) return "Score Card/Grades/D";
    if (p < 70) return "Score Card/Grades/C";
    if (p < 80) return "Score Card/Grades/B";
    if (p < 90) return "Score Card/Grades/B plus";
    if (p < 95) return "Score Card/Grades/A";
    // What reaches this line is 95 or more, so 95 to 99 is left for A plus. Rounding has already
    // happened: 199 of 200 is 99.5, which becomes 100 and earns Perfect.
    if (p >= 100) return "Score Card/Grades/Perfect";
    return "Score Card/Grades/A plus";
}

std::string ScoreCardPopulator::TimeTakenText(float seconds) {
    // Fractions of a second are dropped, not rounded, so 59.9 s gives "00:59".
    const auto whole = static_cast<std::int64_t>(std::trunc(seconds));
    return Engine::Format::Pad((whole / 60) % 60, 2) + ":" + Engine::Format::Pad(whole % 60, 2);
}

void ScoreCardPopulator::SetupScoreSummary(std::int32_t total, std::int32_t max) {
    Engine::Transform* summary = summaryPanel.Get();
    if (!summary) {
        Engine::Log::Error("ScoreCardPopulator::SetupScoreSummary::No summary panel set.");
    } else {
        // One rounded value feeds both the shown percentage and the grade, so the two cannot
        // disagree.
        const std::int64_t p = PercentageOf(total, max);
        SetChildText(*summary, "Points",
                     Engine::InvariantNumber::Format(total) + " / " + Engine::InvariantNumber::Format(max));
        SetChildText(*summary, "Percentage", Engine::InvariantNumber::Format(p) + "%");
        SetChildText(*summary, "OverallMark", SafeLocalize::Localize(GradeTerm(total, p)));
    }
    // The time label is separate from the summary panel and is filled even when that panel is
    // missing.
    if (Engine::Text* label = timeTaken.Get())
        label->SetText(TimeTakenText(Scenario::endTime - Scenario::startTime));
}

} // namespace Velmora
