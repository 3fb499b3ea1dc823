/*
 * Exercises the script step `notify`, which reports an event and an optional number to the
 * scenario. Malformed arguments are caught by Script::Parse before anything runs, while a scenario
 * that is absent or not ready fails the step at run time, with file and line in the message.
 */
#include "script/ScriptDriver.h"
#include "scenario/RunningScenario.h"

#include <gmock/gmock.h>

using namespace Velmora;
using ::testing::ElementsAre;
using ::testing::HasSubstr;

namespace {

class NotifyStepTest : public Testing::RunningScenario {
protected:
    // Runs the script to its end; the failure message, or "" when it passed.
    std::string Run(const std::string& text) {
        ScriptDriver driver(Script::Parse(text, "events.txt"));
        driver.Run(*world);
        return driver.failure();
    }
};

TEST_F(NotifyStepTest, ReportsEventsWithAndWithoutAValueToTheReadyScenario) {
    scenario->ready = true;
    EXPECT_EQ(Run("notify Customer.Greet\nnotify patient.pain 7.5\n"), "");
    // Events are stored under lower-case names, and one without a value is stored as 0; the log
    // keeps the spelling of the script.
    EXPECT_EQ(Scenario::usedEvents.at("customer.greet"), 0.f);
    EXPECT_EQ(Scenario::usedEvents.at("patient.pain"), 7.5f);
    EXPECT_TRUE(logs.Contains("Script: reported the event Customer.Greet to the scenario."));
}

TEST_F(NotifyStepTest, FailsWhileNoScenarioIsReadyAndRefusesAValueThatIsNoNumber) {
    // Loading, not ready yet: its responses are not read, so the event would be lost.
    EXPECT_THAT(Run("notify customer.greet\n"),
                HasSubstr("events.txt:1: step 'notify customer.greet' failed: no scenario is loaded to "
                          "report the event customer.greet to"));
    // No scenario at all gives the same failure as one that is not ready.
    Globals::scenario = {};
    EXPECT_THAT(Run("notify customer.greet\n"), HasSubstr("no scenario is loaded"));
    EXPECT_TRUE(Scenario::usedEvents.empty());

    // Parsing goes on after a bad line, so both errors are collected.
    EXPECT_THAT(Script::Parse("notify patient.pain lots\nnotify\n", "events.txt").errors,
                ElementsAre("events.txt:1: 'notify' needs a number as the event's value, not 'lots'",
                            "events.txt:2: 'notify' takes EVENT [VALUE], got 0 arguments"));
}

} // namespace
