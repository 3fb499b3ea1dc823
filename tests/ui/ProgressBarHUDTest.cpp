/*
 * Checks the loading bar, which counts tasks done out of tasks queued and opens and closes itself
 * to match. AddTask returns a handle and also puts the task in the bar's own list; the task ends
 * through CompleteTask or by reporting nearly full progress. When the last one ends, the counters
 * return to zero and the bar closes. The list, the counters and the label are static, so they are
 * shared by all bars and not tied to the instance in the scene.
 */
#include "ui/ProgressBarHUD.h"
#include "engine/core/GameObject.h"
#include "engine/core/Template.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "support/EngineTest.h"

using namespace Velmora;

namespace {

class ProgressBarHUDTest : public Testing::EngineTest {
protected:
    ProgressBarHUDTest() {
        bar = Engine::Object::Instantiate(*Engine::Template::Find("Progress Bar"))
                  ->GetComponent<ProgressBarHUD>();
        Step();
    }
    // Runs before the base destructor, so the bar is torn down while the rest of the fixture still
    // exists.
    ~ProgressBarHUDTest() override { world.reset(); }

    float Done() const { return bar->taskProgressSlider->value(); }
    float Queued() const { return bar->taskProgressSlider->maxValue(); }
    std::string Label() const { return ProgressBarHUD::subtaskLabel->text; }

    ProgressBarHUD* bar = nullptr;
};

TEST_F(ProgressBarHUDTest, CountsTasksDoneOfTasksQueuedAndClosesWithTheLast) {
    ASSERT_EQ(ProgressBarHUD::instance.Get(), bar);
    EXPECT_FALSE(bar->ignoreInCount) << "the scene data decides";
    auto scene = ProgressBarHUD::AddTask("Load scene", true);
    auto npcs = ProgressBarHUD::AddTask("Load NPCs", true);
    EXPECT_TRUE(bar->isOpen);
    EXPECT_TRUE(bar->canvasUI->activeSelf());
    EXPECT_TRUE(logs.Contains("ProgressBarHUD::AddTask::Added Task Load NPCs. There are 2 tasks queued."));

    // Progress of 0.999 completes a task without a call to CompleteTask, while 0.998 only moves
    // the lower slider.
    scene->SetProgress(0.998f);
    EXPECT_FALSE(scene->isComplete);
    EXPECT_FLOAT_EQ(bar->subtaskProgressSlider->value(), 0.998f);
    EXPECT_EQ(Label(), "Loading scene");
    scene->SetProgress(0.999f);
    EXPECT_TRUE(scene->isComplete);
    EXPECT_FLOAT_EQ(Done(), 1.f);
    EXPECT_FLOAT_EQ(Queued(), 2.f);
    // With the first task done, the label moves on to the next one and the subtask slider starts
    // again from zero.
    EXPECT_EQ(Label(), "Loading characters");
    EXPECT_FLOAT_EQ(bar->subtaskProgressSlider->value(), 0.f);

    ProgressBarHUD::CompleteTask(scene.get());
    EXPECT_EQ(ProgressBarHUD::tasksCompleted, 1) << "completing twice counts once";
    // The last completion resets both counters, so they read 0 of 0 afterwards and not 2 of 2.
    ProgressBarHUD::CompleteTask(npcs.get());
    EXPECT_FALSE(bar->isOpen);
    EXPECT_EQ(ProgressBarHUD::totalTasksQueued, 0);
    EXPECT_EQ(ProgressBarHUD::tasksCompleted, 0);
    EXPECT_TRUE(logs.Contains(
        "ProgressBarHUD::CompleteTask::Completed task Loading characters. There are 0 tasks remaining."));
    EXPECT_TRUE(logs.Contains("ProgressBarHUD::ResetCount::Reset all tasks."));
}

TEST_F(ProgressBarHUDTest, LongNamesAreCutOnlyWhileReportingProgress) {
    const std::string longName = "Load Nurse_Practitioner1"; // 24 characters, no translation
    auto first = ProgressBarHUD::AddTask("Unzip file", false);
    auto character = ProgressBarHUD::AddTask(longName, true);
    // A progress report puts this task's name on the label, cut to SUBTASK_LABEL_LENGTH, although
    // it was queued second. Completing the other task writes the label again, this time in full.
    character->SetProgress(0.5f);
    EXPECT_EQ(Label(), longName.substr(0, ProgressBarHUD::SUBTASK_LABEL_LENGTH));
    ProgressBarHUD::CompleteTask(first.get());
    EXPECT_EQ(Label(), longName);
}

TEST_F(ProgressBarHUDTest, BackgroundTasksAloneLeaveTheBarClosed) {
    auto background = ProgressBarHUD::AddTask("Load Patient", true, "", true);
    EXPECT_FALSE(bar->isOpen);
    EXPECT_TRUE(ProgressBarHUD::AllTasksAreBackgroundTasks());
    auto foreground = ProgressBarHUD::AddTask("Load dialog", false);
    EXPECT_TRUE(bar->isOpen);
    // Background tasks do not open the bar, but they do count once it is open: one of each makes
    // two.
    EXPECT_FLOAT_EQ(Queued(), 2.f);
    ProgressBarHUD::CompleteTask(foreground.get());
    ProgressBarHUD::CompleteTask(background.get());
    EXPECT_FALSE(bar->isOpen);
    EXPECT_EQ(ProgressBarHUD::totalTasksQueued, 0);

    // The temporary handle lives until the end of the statement, so the raw pointer stays valid
    // for the whole call.
    ProgressBarHUD::CompleteTask(ProgressBarHUD::AddTask("Load Doctor", true, "", true).get());
    EXPECT_FALSE(bar->isOpen);
    EXPECT_EQ(ProgressBarHUD::tasksCompleted, 0) << "the counters are reset all the same";
}

TEST_F(ProgressBarHUDTest, ANoteStaysUntilItHasTimedOut) {
    ProgressBarHUD::AddTask("Load Patient", true, "Loading characters", true);
    EXPECT_EQ(bar->noteText->text, "Loading characters");
    // 30 steps of 0.1 s make 3 s, after which a task without a note leaves the old note standing.
    // At 6 s the next such task finds it expired.
    Step(30, 0.1f);
    ProgressBarHUD::AddTask("Load scene", true);
    EXPECT_EQ(bar->noteText->text, "Loading characters") << "3 s later";
    Step(30, 0.1f);
    ProgressBarHUD::AddTask("Load dialog", false);
    EXPECT_EQ(bar->noteText->text, "") << "6 s later";
}

TEST_F(ProgressBarHUDTest, AResetDropsEveryTaskAndTheNewestBarWins) {
    // Holding the handle keeps the task alive after the reset has emptied the list, so a late
    // progress report can be tried; it must not reach the counters of a new batch.
    auto held = ProgressBarHUD::AddTask("Download file", true);
    ProgressBarHUD::ResetCount();
    EXPECT_FALSE(bar->isOpen);
    EXPECT_TRUE(ProgressBarHUD::loadTasks.empty());
    held->SetProgress(1.f);
    EXPECT_FALSE(held->isComplete) << "a task dropped by a reset is no longer the bar's";
    EXPECT_EQ(ProgressBarHUD::tasksCompleted, 0);

    ProgressBarHUD::AddTask("Download file", true);
    auto* newer =
        Engine::Object::Instantiate(*Engine::Template::Find("Progress Bar"))->GetComponent<ProgressBarHUD>();
    EXPECT_FALSE(bar->isOpen);
    EXPECT_EQ(ProgressBarHUD::instance.Get(), newer);
    EXPECT_TRUE(
        logs.Contains("Velmora.ProgressBarHUD::Awake:: Multiple instances of ProgressBarHUD detected. This "
                      "shouldn't happen. Using only most "
                      "recent..."));
}

} // namespace
