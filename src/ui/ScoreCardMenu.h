#pragma once

#include "engine/core/Ref.h"
#include "scenario/ScenarioEnded.h"
#include "scenario/ScenarioManifestItem.h"
#include "scenario/ScoreEvent.h"
#include "ui/Menu.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Velmora {

class ScoreCardPopulator;

// The card shown when a scenario ends: every score event earned, the total against the maximum, the
// grade and the time taken, with buttons to try again, go on to a follow-up scenario and rate.
class ScoreCardMenu : public Menu {
public:
    static constexpr float WinningShare = 0.8f;

    std::int32_t total = 0;
    std::int32_t maxScore = 0;
    // total / maxScore, never below 0; 0 when the scenario has no positive maximum.
    float percentage = 0;
    std::vector<ScoreEvent> scoreEvents;
    ScenarioManifestItem scenarioFile;
    Engine::Ref<ScoreCardPopulator> scoreCardPopulator;

    // The tune has played for this run.
    inline static bool hasPlayedMusic = false;
    // The catalogue id (sims_id) of the follow-up scenario; 0 or less offers none. The run's own
    // record of it, which its responses set.
    inline static std::int32_t& loadScenarioID = ScenarioEnded::followUpScenarioID;
    // The tune chosen by the last opening; empty when it had already played.
    inline static std::string lastTune;

    void open(bool playSound) override;
    // Escape (the "Cancel" button) closes the card while it is the current menu.
    void Update() override;
    void TryAgain();
    void ContinueToNext();
    void SaveRating(int r);

    // A new load plays the tune again and offers no follow-up until its end names one.
    static void ResetForLoad();
    // Opens the card the scene holds, if any; used by the end of a scenario.
    static void OpenCard();
    // "Win1" above the winning share, else "Lose1".
    static std::string TuneFor(float percentage);

private:
    void ReadRunningScenario();
    void PlayTuneOnce();
};

} // namespace Velmora
