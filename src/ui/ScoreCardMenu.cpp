/*
 * Opens the score card when a scenario's end is published, and handles its buttons. Opening copies
 * the running scenario's events and totals into the card, plays a winning or losing tune from the
 * share reached, then has the populator draw those copied values. Whether the tune has played and
 * which scenario follows are static, so they belong to the run and not to one card object. A new
 * load resets both, while the end of a run resets only the tune.
 */
#include "ui/ScoreCardMenu.h"

#include "core/GameSounds.h"
#include "core/Globals.h"
#include "engine/core/Log.h"
#include "engine/core/ObjectQueries.h"
#include "engine/core/StaticResets.h"
#include "engine/core/TypeRegistry.h"
#include "engine/input/Input.h"
#include "engine/text/InvariantNumber.h"
#include "online/SaveRatingRequest.h"
#include "online/WebserverManager.h"
#include "scenario/Scenario.h"
#include "scenario/ScenarioEnded.h"
#include "scenario/ScenarioManager.h"
#include "ui/ScoreCardPopulator.h"

#include <algorithm>

namespace Velmora {

ENGINE_REGISTER_TYPE(Velmora::ScoreCardMenu, Velmora::Menu, "Velmora.ScoreCardMenu") {
    type.Field("total", &ScoreCardMenu::total)
        .Field("maxScore", &ScoreCardMenu::maxScore)
        .Field("percentage", &ScoreCardMenu::percentage)
        .Field("scoreCardPopulator", &ScoreCardMenu::scoreCardPopulator)
        .Method("TryAgain", &ScoreCardMenu::TryAgain)
        .Method("ContinueToNext", &ScoreCardMenu::ContinueToNext)
        .Method("SaveRating", &ScoreCardMenu::SaveRating);
}

namespace {
Engine::StaticReset reset{[] {
    ScoreCardMenu::ResetForLoad();
    ScoreCardMenu::lastTune.clear();
}};

// The card shows each run's end by itself; its tune plays once per run.
[[maybe_unused]] const auto opensOnEnd = ScenarioEnded::Published().Subscribe([](const ScenarioEnded&) {
    // ResetForLoad would not do here: it also zeroes the follow-up id, which the card is about to
    // read.
    ScoreCardMenu::hasPlayedMusic = false;
    // Closing comes before opening, or the card itself would be closed again.
    Menu::closeAllMenus();
    ScoreCardMenu::OpenCard();
});
} // namespace

void ScoreCardMenu::ResetForLoad() {
    hasPlayedMusic = false;
    // This is a reference to ScenarioEnded::followUpScenarioID, so the reset is seen there too.
    loadScenarioID = 0;
}

void ScoreCardMenu::OpenCard() {
    const auto cards = Engine::ObjectQueries::FindObjectsOfType<ScoreCardMenu>(true);
    if (cards.empty()) {
        Engine::Log::Warning("ScoreCardMenu::OpenCard::No score card in the scene.");
        return;
    }
    cards.front()->open(true);
}

std::string ScoreCardMenu::TuneFor(float share) {
    // The comparison is strict: 8 of 10 gives exactly the winning share and plays "Lose1", while
    // 17 of 20 gives 0.85 and plays "Win1".
    return share > WinningShare ? "Win1" : "Lose1";
}

void ScoreCardMenu::open(bool playSound) {
    // Reading comes first because the tune depends on percentage and the populator draws the
    // fields filled here.
    ReadRunningScenario();
    PlayTuneOnce();
    Menu::open(playSound);
    if (ScoreCardPopulator* populator = scoreCardPopulator.Get())
        populator->SetupScoreCard(this);
    else
        Engine::Log::Error("ScoreCardMenu::open::No ScoreCardPopulator on the scorecard canvasUI!");
}

void ScoreCardMenu::ReadRunningScenario() {
    scoreEvents.clear();
    total = 0;
    const Scenario* scenario = Globals::scenario.Get();
    if (!scenario) {
        // Only the numbers and events are cleared; scenarioFile keeps the entry of the last
        // scenario read, which TryAgain uses.
        maxScore = 0;
        percentage = 0;
        return;
    }
    for (const auto& [key, event] : scenario->scoreEvents) {
        scoreEvents.push_back(event);
        // An event without a score counts as 0 but still gets its place in the list.
        total += event.score ? event.score->score : 0;
    }
    maxScore = scenario->maxScore;
    scenarioFile = scenario->scenarioManifestItem;
    // Without a positive maximum there is no share to give; such a card counts as a loss.
    percentage = maxScore > 0 ? std::max(0.f, static_cast<float>(total) / static_cast<float>(maxScore)) : 0.f;
}

void ScoreCardMenu::PlayTuneOnce() {
    if (hasPlayedMusic) {
        // Reopening the card in the same run is silent, and the empty name records that no tune
        // was chosen.
        lastTune.clear();
        return;
    }
    lastTune = TuneFor(percentage);
    Engine::Log::Info("ScoreCardMenu::open::Playing " + lastTune);
    GameSounds::PlayMusic(lastTune);
    hasPlayedMusic = true;
}

void ScoreCardMenu::Update() {
    if (isOpen && currentlyOpen.Get() == this && !ignoreKeyPress && Engine::Input::GetButtonDown("Cancel"))
        close(true);
}

void ScoreCardMenu::TryAgain() {
    close(true);
    if (!Scenario::editMode) {
        Scenario::StartLoadingScenario(scenarioFile);
        return;
    }
    // The answer may come after this method has returned, so the callback holds its own copy of
    // the entry instead of reaching back into the card.
    const ScenarioManifestItem entry = scenarioFile;
    OpenConfirmBox(
        "ConfirmBox/Save Before Loading Title", "ConfirmBox/Save Before Loading Message",
        "ConfirmBox/Yes Label", "ConfirmBox/No Label",
        [] { Engine::Log::Error("ScoreCardMenu::TryAgain::No scenario editor to save and preview with."); },
        [entry] { Scenario::StartLoadingScenario(entry); });
    if (Menu* main = mainMenu.Get()) main->close(false, true);
}

void ScoreCardMenu::ContinueToNext() {
    if (loadScenarioID <= 0) return;
    // Catalogue ids are text, so the number is formatted and compared whole: 42 matches only an
    // entry whose sims_id is "42". The first match is taken.
    const std::string id = Engine::InvariantNumber::Format(loadScenarioID);
    const auto& catalogue = ScenarioManager::allScenarios;
    const auto next = std::find_if(catalogue.begin(), catalogue.end(),
                                   [&id](const ScenarioManifestItem& entry) { return entry.sims_id == id; });
    if (next == catalogue.end()) {
        DisplayErrorMessage("Could not find scenario ID " + id, "Error");
        return;
    }
    Scenario::StartLoadingScenario(*next);
}

void ScoreCardMenu::SaveRating(int r) {
    const WebserverManager* web = Globals::webserverManager.Get();
    if (!web) {
        Engine::Log::Error("ScoreCardMenu::SaveRating::No web server manager; the rating is not sent.");
        return;
    }
    // An empty result from Create sends nothing; otherwise ownership of the request passes to
    // RunWebRequest.
    if (auto request = SaveRatingRequest::Create(web->ApiCallBaseUrl(), web->simulationID, r))
        WebserverManager::RunWebRequest(std::move(request));
}

} // namespace Velmora
