#include "scenario/CatalogueFixture.h"
#include "scenario/RunningScenario.h"

#include "engine/core/Time.h"
#include "engine/ui/Text.h"

#include <gtest/gtest.h>

namespace Testing {
namespace {

using Velmora::Scenario;

// The running scenario and the catalogue share the managers object; the countdown label is a
// text of its own.
class TimeLimitCountdownTest : public CatalogueFixture<RunningScenario> {
protected:
    TimeLimitCountdownTest() {
        label = Engine::GameObject::Create("Time Elapsed")->AddComponent<Engine::Text>();
        label->SetText("before");
        catalogue->timeElapsed = label;
    }

    // Starts the countdown `alreadyElapsed` seconds into a run with `timeLimit`.
    void StartCountdown(float timeLimit, float alreadyElapsed) {
        scenario->scenarioManifestItem.timeLimit = timeLimit;
        Scenario::startTime = static_cast<float>(Engine::Time::time()) - alreadyElapsed;
        countdown = catalogue->StartCoroutine(catalogue->DisplayTimeElapsed());
    }

    Engine::Text* label = nullptr;
    Engine::Coroutine countdown;
};

TEST_F(TimeLimitCountdownTest, CountsDownAndEndsTheScenarioOnceTheLimitHasPassed) {
    StartCountdown(90, 0.5f);
    EXPECT_EQ(label->text, "01:29");
    Step(60, 0.5f); // 30.5 s in: parts are truncated
    EXPECT_EQ(label->text, "00:59");
    Step(119, 0.5f); // 90 s in: not past the limit yet
    EXPECT_FALSE(scenario->scenarioEnded);
    Step(4, 0.5f);
    EXPECT_TRUE(scenario->scenarioEnded);
    EXPECT_TRUE(Scenario::usedEvents.contains("scenario.ended"));
    Step(4, 0.5f);
    EXPECT_FALSE(countdown.IsRunning());
}

TEST_F(TimeLimitCountdownTest, ShowsTotalMinutesPastTheHour) {
    StartCountdown(3700, 0.5f);
    EXPECT_EQ(label->text, "61:39");
}

TEST_F(TimeLimitCountdownTest, EditModeKeepsCountingPastTheLimitWithoutEnding) {
    Scenario::editMode = true;
    StartCountdown(2, 0.f);
    Step(10, 0.5f);
    EXPECT_FALSE(scenario->scenarioEnded);
    EXPECT_TRUE(countdown.IsRunning());
    EXPECT_EQ(label->text.rfind("00:-0", 0), 0u) << label->text;
}

TEST_F(TimeLimitCountdownTest, NoLimitClearsTheLabelAndStops) {
    StartCountdown(0, 0.f);
    EXPECT_EQ(label->text, "");
    EXPECT_FALSE(countdown.IsRunning());
}

} // namespace
} // namespace Testing
