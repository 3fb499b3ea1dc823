// Model code without the menus: what its notices and progress tasks come to when no UI installed
// the boxes or the bar (the menus are put back after each test).

#include "core/Notices.h"
#include "core/ProgressTasks.h"
#include "support/EngineTest.h"

#include <gtest/gtest.h>

namespace {

// Install returns what was installed before. The member initializers use this to swap in an empty
// set and keep the old one, and the destructor moves it back, so other tests in the same process
// find their menus again.
class PortFallbacksTest : public Testing::EngineTest {
protected:
    ~PortFallbacksTest() override {
        Velmora::Notices::Install(std::move(boxes));
        Velmora::ProgressTasks::Install(std::move(bar));
    }

    Velmora::Notices::Boxes boxes = Velmora::Notices::Install({});
    Velmora::ProgressTasks::Bar bar = Velmora::ProgressTasks::Install({});
};

// Both outcomes of the confirm box and the input callback set the same flag, so a fallback that
// picked an answer by itself, even "No", would fail. The question is logged as an error, the error
// message itself only at Info level.
TEST_F(PortFallbacksTest, AnErrorStillReachesTheLogAndAQuestionIsLoggedAsNotAsked) {
    using Velmora::Notices;
    bool answered = false;
    Notices::DisplayErrorMessage("Could not spawn NPC Ada", "Error");
    Notices::OpenConfirmBox(
        "ConfirmBox/Translate", "ConfirmBox/Would you like to translate", "Yes", "No",
        [&] { answered = true; }, [&] { answered = true; });
    Notices::OpenInputBox("Input/Name", "Input/Enter a name", "OK", Engine::InputField::ContentType::Standard,
                          [&](const std::string&) { answered = true; });

    EXPECT_TRUE(logs.Contains("Displaying Error Message Could not spawn NPC Ada", Engine::LogLevel::Info));
    EXPECT_TRUE(
        logs.Contains("Notices::OpenConfirmBox::No message boxes; can't ask \"ConfirmBox/Translate\".",
                      Engine::LogLevel::Error));
    EXPECT_TRUE(logs.Contains("Notices::OpenInputBox::No message boxes; can't ask \"Input/Name\".",
                              Engine::LogLevel::Error));
    EXPECT_FALSE(answered) << "nobody answered";
}

// Adding a task returns a usable object even without a bar, so callers needn't check for one.
// Progress completes a task from 0.999 on: 0.998 leaves it open. ResetCount doesn't disturb tasks
// already handed out.
TEST_F(PortFallbacksTest, ATaskNobodyShowsIsCompletedByItsAdderOrByItsLastProgress) {
    using Velmora::ProgressTasks;
    const auto loading = ProgressTasks::AddTask("Load Scenario", true);
    const auto unzipping = ProgressTasks::AddTask("Unzip file", false, "a note", true);
    ASSERT_NE(loading, nullptr);
    ASSERT_NE(unzipping, nullptr);
    EXPECT_EQ(loading->taskName, "Load Scenario");
    EXPECT_TRUE(unzipping->loadInBackground);

    ProgressTasks::ResetCount();
    loading->SetProgress(0.998f);
    EXPECT_FALSE(loading->isComplete);
    loading->SetProgress(0.999f);
    EXPECT_TRUE(loading->isComplete);
    ProgressTasks::CompleteTask(unzipping.get());
    EXPECT_TRUE(unzipping->isComplete);
    // Null is accepted and has no task to complete.
    ProgressTasks::CompleteTask(nullptr);
}

} // namespace
