/*
 * Tests the shipped error, confirm, input, copy and image boxes on a "Main Menu" object, together
 * with one ordinary menu A. The boxes are opened through static Menu calls: with a menu current
 * they queue behind its closing animation and later lead back to it, and with none they open at
 * once and lead nowhere. Buttons are pressed by invoking their click events, and their callbacks
 * run straight away while the canvases still animate. Tests step frames between these points and
 * read labels, the current menu, logs and recorded errors.
 */
#include "core/SessionActions.h"
#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Template.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/SpriteRegistry.h"
#include "engine/ui/Text.h"
#include "support/EngineTest.h"
#include "ui/ConfirmDialogBox.h"
#include "ui/CopyableTextfieldBox.h"
#include "ui/ErrorMenu.h"
#include "ui/Fader.h"
#include "ui/ImageMenu.h"
#include "ui/InputDialogBox.h"
#include "ui/ProgressBarHUD.h"

#include <gmock/gmock.h>

using namespace Velmora;
using Engine::GameObject;

namespace {

// The shipped boxes and progress bar below a "Main Menu" object, and one ordinary menu "A".
class MessageBoxesTest : public Testing::EngineTest {
protected:
    MessageBoxesTest() {
        // Keeps the values of "error" actions alone, so opening and closing menus does not add to
        // the list.
        SessionActions::SetSink([this](const std::string& action, const std::string& value) {
            if (action == "error") errors.push_back(value);
        });
        mainMenu = GameObject::Create("Main Menu");
        for (const char* name :
             {"Error Box", "Confirm Box", "Input Box", "Copyable Text Box", "Image Menu", "Progress Bar"})
            Engine::Object::Instantiate(*Engine::Template::Find(name), &mainMenu->transform());
        errorBox = mainMenu->GetComponentInChildren<ErrorMenu>(true);
        a = mainMenu->AddComponent<Menu>();
        a->heading.text = "A";
        auto* canvas = GameObject::Create("A Canvas", &mainMenu->transform());
        canvas->SetActive(false);
        auto* animator = canvas->AddComponent<Engine::Animator>();
        animator->updateMode = Engine::AnimatorUpdateMode::UnscaledTime;
        animator->SetControllerName("Menu");
        a->canvasUI = canvas;
        Step();
    }
    // The sink writes to errors, which is destroyed before the base's members. Tearing the world
    // down here lets menus report while the list still exists.
    ~MessageBoxesTest() override { world.reset(); }

    // Gives up silently after the time bound, so tests check the condition again after the call.
    void RunUntil(const std::function<bool()>& done, float seconds = 5.f) {
        for (float t = 0; t < seconds && !done(); t += 1.f / 30.f)
            Step(1, 1.f / 30.f);
    }
    // Lets every menu finish its animations.
    void Settle() { Step(60, 1.f / 30.f); }
    // Invokes the event directly, without a pointer or a raycast, so it works whatever is drawn on
    // top. The button must be set.
    static void Click(const Engine::Ref<Engine::Button>& button) { button->onClick.Invoke(); }
    // Needs the error box and its label to exist, so the test that removes them reads the text
    // first.
    std::string ErrorText() const { return errorBox->textLabel->text; }

    GameObject* mainMenu = nullptr;
    ErrorMenu* errorBox = nullptr;
    Menu* a = nullptr;
    std::vector<std::string> errors;
};

TEST_F(MessageBoxesTest, TheShippedBoxesBuildWithEveryPartInPlace) {
    // No unknown type, field or reference; the scene here simply has no top banner.
    for (const auto& line : logs.Lines()) {
        if (line.text == "Menu::UpdateCursorState::No top banner!") continue;
        EXPECT_NE(line.level, Engine::LogLevel::Error) << line.text;
    }
    ConfirmDialogBox* confirm = ConfirmDialogBox::instance.Get();
    InputDialogBox* input = InputDialogBox::instance.Get();
    CopyableTextfieldBox* copy = CopyableTextfieldBox::instance.Get();
    auto* viewer = mainMenu->GetComponentInChildren<ImageMenu>(true);
    ASSERT_TRUE(errorBox && confirm && input && copy && viewer);
    EXPECT_TRUE(errorBox->textLabel && errorBox->headingLabel && errorBox->okButton);
    EXPECT_TRUE(confirm->titleText && confirm->messageText && confirm->buttonLabelText &&
                confirm->cancelButtonLabelText && confirm->okButton && confirm->cancelButton);
    EXPECT_TRUE(input->titleText && input->messageText && input->buttonLabelText && input->okButton &&
                input->inputField);
    EXPECT_TRUE(copy->okButton && copy->inputField);
    EXPECT_TRUE(viewer->uiImage && viewer->CC_0_Image && viewer->CC_BY_Image && viewer->CC_BY_SA_Image &&
                viewer->CC_BY_ND_Image && viewer->CC_AuthorName);
    // The list upcasts five different box types to Menu, so one loop can check their canvases and
    // animators and name the failing box by its heading.
    for (Menu* box : std::initializer_list<Menu*>{errorBox, confirm, input, copy, viewer})
        EXPECT_TRUE(box->canvasUI && box->canvasUI->GetComponent<Engine::Animator>()) << box->heading.text;
}

TEST_F(MessageBoxesTest, ErrorsWhileAMenuIsCurrentCollectInOneBoxThatGoesBackToIt) {
    a->open(true);
    Settle();
    ProgressBarHUD::AddTask("Load scene", true);
    Menu::DisplayErrorMessage("first", "Error");
    // An error ends loading: the progress bar closes and its tasks are dropped within the call.
    // This is repeated below because the second error takes the path where the box is already
    // queued.
    EXPECT_FALSE(ProgressBarHUD::instance->isOpen);
    EXPECT_TRUE(ProgressBarHUD::loadTasks.empty());
    // Still waiting for A's closing animation: a second error must not wipe the first.
    ProgressBarHUD::AddTask("Load scene", true);
    Menu::DisplayErrorMessage("second", "Error");
    EXPECT_TRUE(ProgressBarHUD::loadTasks.empty());
    RunUntil([&] { return errorBox->isOpen; });
    EXPECT_EQ(Menu::currentlyOpen.Get(), errorBox);
    EXPECT_EQ(errorBox->lastMenu.Get(), a);
    EXPECT_FALSE(a->isOpen);
    // The label collects both messages on separate lines, while the message field still holds the
    // first one. Opening the box after A's closing animation must not refill the label from that
    // field, or "second" would be lost.
    EXPECT_EQ(ErrorText(), "first\nsecond");
    EXPECT_EQ(errorBox->message, "first");

    Menu::DisplayErrorMessage("third", "Error");
    EXPECT_EQ(ErrorText(), "first\nsecond\nthird");
    EXPECT_EQ(Menu::currentlyOpen.Get(), errorBox) << "nothing is reopened";
    // The sink gets one entry per call, even though the three errors share one box.
    EXPECT_THAT(errors, ::testing::ElementsAre("first", "second", "third"));

    Click(errorBox->okButton);
    RunUntil([&] { return a->isOpen; });
    EXPECT_TRUE(a->isOpen);
    EXPECT_EQ(Menu::currentlyOpen.Get(), a);
}

// Closing every menu while one waits to hand over to a sub-menu drops that sub-menu; the closed menu
// must not stay current, or the next error would wait on it for ever.
TEST_F(MessageBoxesTest, AnErrorAfterCloseAllMenusDroppedAPendingSubMenuStillAppears) {
    auto* b = mainMenu->AddComponent<Menu>();
    b->heading.text = "B";
    a->open(true);
    Settle();
    // B is now queued behind A's closing animation, and A is still the current menu. No frame runs
    // before closeAllMenus, so that call has to clear both the queue and the current menu itself.
    a->openSubMenu(b);
    Menu::closeAllMenus();
    EXPECT_EQ(Menu::currentlyOpen.Get(), nullptr);
    EXPECT_FALSE(a->canvasUI->activeSelf());
    Menu::DisplayErrorMessage("after", "Error");
    RunUntil([&] { return errorBox->isOpen; });
    EXPECT_TRUE(errorBox->isOpen);
    EXPECT_EQ(Menu::currentlyOpen.Get(), errorBox);
    // Two seconds, which would give A's closing animation time to end and open B if the queue had
    // survived.
    Settle();
    EXPECT_FALSE(b->isOpen) << "the dropped sub-menu stays closed";
}

TEST_F(MessageBoxesTest, AnOnTopErrorLeavesTheMenuBehindOpenAndCurrentAgainAfterwards) {
    a->open(true);
    Settle();
    Menu::DisplayErrorMessage("over", "Error", true);
    // The third argument skips the wait for A: the box is open and current within the call. A was
    // not closed, so pressing OK makes it current again without a new opening animation.
    EXPECT_TRUE(errorBox->isOpen);
    EXPECT_TRUE(a->isOpen);
    EXPECT_EQ(Menu::currentlyOpen.Get(), errorBox);
    Settle();
    Click(errorBox->okButton);
    EXPECT_FALSE(errorBox->isOpen);
    EXPECT_TRUE(a->isOpen);
    EXPECT_EQ(Menu::currentlyOpen.Get(), a);
    Settle();
    EXPECT_FALSE(errorBox->canvasUI->activeSelf());
    EXPECT_TRUE(a->canvasUI->activeSelf());
}

TEST_F(MessageBoxesTest, AnErrorWithNoMenuOpenStandsAloneAndTheNextStartsAfresh) {
    // The tags are there to prove that rich text is off: with it on, visibleText would leave them
    // out and differ from the message.
    const std::string outside = "Server said <b>no</b>";
    Menu::DisplayErrorMessage(outside, "Error");
    EXPECT_TRUE(errorBox->isOpen);
    EXPECT_EQ(errorBox->headingLabel->text, "Error") << "a heading without translation is shown as written";
    EXPECT_EQ(ErrorText(), outside);
    EXPECT_FALSE(errorBox->textLabel->richText);
    EXPECT_EQ(errorBox->textLabel->visibleText(), outside) << "markup from outside is shown, not read";
    Settle();
    Click(errorBox->okButton);
    EXPECT_FALSE(errorBox->isOpen);
    EXPECT_EQ(Menu::currentlyOpen.Get(), nullptr);
    Settle();
    Menu::DisplayErrorMessage("later", "Error");
    // The repeat is dropped from the label but still logged, hence one line of text and a log
    // count of 2. The label also no longer holds the first error, because the box was closed in
    // between.
    Menu::DisplayErrorMessage("later", "Error");
    EXPECT_EQ(ErrorText(), "later") << "the same message twice in a row is shown once";
    EXPECT_EQ(logs.Count("Displaying Error Message later"), 2);
}

TEST_F(MessageBoxesTest, AnErrorFadesABlackScreenBackIn) {
    auto* screen = GameObject::Create("GUI_FadeScreen");
    screen->AddComponent<Engine::RectTransform>();
    screen->AddComponent<Engine::Image>();
    auto* fader = screen->AddComponent<Fader>();
    fader->StartFader(true, 100.f, nullptr, "");
    Step(5);
    // The screen must be fully black first, otherwise the checks below could be met by a fade that
    // had not finished.
    ASSERT_TRUE(fader->isBlack);
    Menu::DisplayErrorMessage("lost connection", "Error");
    EXPECT_TRUE(fader->fading);
    EXPECT_FALSE(fader->fadeToBlack);
}

TEST_F(MessageBoxesTest, MissingBoxPartsAreLoggedAndSkipped) {
    // Parts are removed step by step: a missing heading or button is logged and the message still
    // reaches the label, and a missing label is logged by AddMessage in turn.
    errorBox->headingLabel = nullptr;
    errorBox->okButton = nullptr;
    Menu::DisplayErrorMessage("shown anyway", "Error");
    EXPECT_TRUE(logs.Contains("ErrorMenu::SetMessage::headingLabel not set.", Engine::LogLevel::Error));
    EXPECT_TRUE(logs.Contains("Menu::DisplayErrorMessage::okButton not set.", Engine::LogLevel::Error));
    EXPECT_EQ(ErrorText(), "shown anyway");
    errorBox->textLabel = nullptr;
    errorBox->AddMessage("more");
    EXPECT_TRUE(logs.Contains("ErrorMenu::AddMessage::textLabel not set.", Engine::LogLevel::Error));

    ConfirmDialogBox::instance->cancelButton = nullptr;
    ConfirmDialogBox::instance->titleText = nullptr;
    Menu::OpenConfirmBox(
        "Title", "Message", "OK", "Cancel", [] {}, [] {});
    EXPECT_TRUE(logs.Contains("ConfirmDialogBox::Setup::cancelButton not set.", Engine::LogLevel::Error));
    EXPECT_TRUE(logs.Contains("ConfirmDialogBox::Setup::titleText not set.", Engine::LogLevel::Error));

    // Comes last because errorBox points to a destroyed component from here on. Without a box the
    // message is still written to the log, so its text is not lost.
    Engine::Object::DestroyImmediate(&errorBox->gameObject());
    Menu::DisplayErrorMessage("nowhere", "Error");
    EXPECT_TRUE(
        logs.Contains("Menu::DisplayErrorMessage::Could not find an ErrorMenu on the menu game object! Can "
                      "not display error message.",
                      Engine::LogLevel::Error));
    EXPECT_TRUE(logs.Contains("Displaying Error Message nowhere"));
}

TEST_F(MessageBoxesTest, AConfirmBoxGoesBackWhereItWasOpenedFrom) {
    ConfirmDialogBox* box = ConfirmDialogBox::instance.Get();
    std::vector<std::string> answers;
    a->open(true);
    Settle();
    Menu::OpenConfirmBox(
        "Menus/Delete", "Menus/Sure", "Menus/Yes", "Menus/No", [&] { answers.push_back("yes"); },
        [&] { answers.push_back("no"); });
    // The box opens as A's sub-menu, so it appears after A's closing animation, and A becomes the
    // menu it goes back to.
    RunUntil([&] { return box->isOpen; });
    EXPECT_EQ(box->titleText->text, "Delete") << "untranslated terms show their last segment";
    EXPECT_EQ(box->cancelButtonLabelText->text, "No");
    Click(box->cancelButton);
    EXPECT_THAT(answers, ::testing::ElementsAre("no")) << "the callback runs at once";
    RunUntil([&] { return a->isOpen; });
    EXPECT_EQ(Menu::currentlyOpen.Get(), a);

    // With A closed at once there is no current menu, so the next question opens within the call.
    // Its way back has to be cleared then, or the earlier link to A would reopen A after OK.
    a->close(false, true);
    Menu::OpenConfirmBox(
        "T", "M", "OK", "Cancel", [&] { answers.push_back("yes"); }, [] {});
    EXPECT_TRUE(box->isOpen);
    EXPECT_EQ(box->lastMenu.Get(), nullptr);
    Settle();
    Click(box->okButton);
    Settle();
    EXPECT_THAT(answers, ::testing::ElementsAre("no", "yes"));
    EXPECT_EQ(Menu::currentlyOpen.Get(), nullptr);
    EXPECT_FALSE(a->isOpen) << "an earlier sub-menu use does not lead back to A";
}

// Asks the second question from inside the first one's OK callback, when the box itself is the
// menu being left. Treating it as the parent would make the box its own last menu, and the final
// OK would lead back to the box instead of A.
TEST_F(MessageBoxesTest, AConfirmBoxAskedAgainFromItsOwnAnswerKeepsItsWayBack) {
    ConfirmDialogBox* box = ConfirmDialogBox::instance.Get();
    int finalAnswers = 0;
    a->open(true);
    Settle();
    Menu::OpenConfirmBox(
        "First", "M", "OK", "Cancel",
        [&] {
            Menu::OpenConfirmBox(
                "Second", "M", "OK", "Cancel", [&] { ++finalAnswers; }, [] {});
        },
        [] {});
    RunUntil([&] { return box->isOpen; });
    Settle();
    Click(box->okButton);
    Settle();
    EXPECT_TRUE(box->isOpen) << "the second question shows";
    EXPECT_TRUE(box->canvasUI->activeSelf());
    EXPECT_EQ(box->titleText->text, "Second");
    EXPECT_EQ(box->lastMenu.Get(), a) << "not its own sub-menu";
    Click(box->okButton);
    RunUntil([&] { return a->isOpen; });
    // The second callback runs once, so refilling the box replaces the first question's callbacks
    // instead of adding to them.
    EXPECT_EQ(finalAnswers, 1);
    EXPECT_TRUE(a->isOpen);
    EXPECT_EQ(Menu::currentlyOpen.Get(), a);

    // Asked again while already showing: refilled in place, the way back kept.
    Menu::OpenConfirmBox(
        "Third", "M", "OK", "Cancel", [] {}, [] {});
    RunUntil([&] { return box->isOpen; });
    Menu::OpenConfirmBox(
        "Fourth", "M", "OK", "Cancel", [] {}, [] {});
    Settle();
    EXPECT_TRUE(box->isOpen);
    EXPECT_EQ(box->titleText->text, "Fourth");
    EXPECT_EQ(box->lastMenu.Get(), a);
}

TEST_F(MessageBoxesTest, TheInputBoxPassesTheTextAsTyped) {
    InputDialogBox* box = InputDialogBox::instance.Get();
    std::vector<std::string> entered;
    Menu::OpenInputBox("T", "M", "OK", Engine::InputField::ContentType::Alphanumeric,
                       [&](std::string text) { entered.push_back(std::move(text)); });
    // The field gets focus some frames after the box is opened, so the test waits for it before
    // sending text.
    RunUntil([&] { return box->inputField->isFocused(); });
    ASSERT_TRUE(box->inputField->isFocused());
    // The field's content type filters while typing: Alphanumeric drops the space and the
    // exclamation mark, which turns "ab c!1" into "abc1". The box passes on what the field holds.
    box->inputField->ProcessText("ab c!1");
    Click(box->okButton);
    EXPECT_FALSE(box->isOpen);
    Settle();

    Menu::OpenInputBox("T", "M", "OK", Engine::InputField::ContentType::Standard,
                       [&](std::string text) { entered.push_back(std::move(text)); });
    Settle();
    EXPECT_EQ(box->inputField->text(), "") << "emptied for the next question";
    // Nothing was typed for this question, yet OK still runs its callback, so entered gets a
    // second item.
    Click(box->okButton);
    EXPECT_THAT(entered, ::testing::ElementsAre("abc1", ""));
}

TEST_F(MessageBoxesTest, TheCopyBoxShowsItsTextFocusedAfterTheMenuBeforeHasClosed) {
    CopyableTextfieldBox* box = CopyableTextfieldBox::instance.Get();
    a->open(true);
    Settle();
    Menu::OpenCopyableTextfieldBox("https://example.org/s/42");
    // Focus can come no earlier than the box itself, which waits for A's closing animation; the
    // text set by the call must survive that wait.
    RunUntil([&] { return box->inputField->isFocused(); });
    EXPECT_TRUE(box->isOpen);
    EXPECT_EQ(box->inputField->text(), "https://example.org/s/42");
    Click(box->okButton);
    RunUntil([&] { return a->isOpen; });
    EXPECT_TRUE(a->isOpen);
}

TEST_F(MessageBoxesTest, TheImageViewerLimitsThePictureToItsElement) {
    auto* viewer = mainMenu->GetComponentInChildren<ImageMenu>(true);
    auto* area = viewer->uiImage->rectTransform();
    // Both anchors sit on one point, so sizeDelta is the element's real size, 400 by 300, whatever
    // its parent measures.
    area->anchorMin = area->anchorMax = {0.5f, 0.5f};
    area->sizeDelta = {400.f, 300.f};
    Engine::SpriteRegistry::Register({"small", {200.f, 100.f}});
    Engine::SpriteRegistry::Register({"large", {1000.f, 801.f}});
    auto* layout = viewer->uiImage->gameObject().GetComponent<Engine::LayoutElement>();

    viewer->image = "small";
    // Set by hand to stand for a link left from earlier use; opening the viewer alone must clear
    // it.
    viewer->lastMenu = a;
    viewer->open(false);
    EXPECT_TRUE(viewer->isOpen);
    EXPECT_EQ(viewer->lastMenu.Get(), nullptr) << "opened alone, it leads back nowhere";
    EXPECT_EQ(viewer->uiImage->sprite, "small");
    EXPECT_FLOAT_EQ(layout->preferredWidth(), 200.f);
    EXPECT_FLOAT_EQ(layout->preferredHeight(), 100.f);
    // No licence or author was given with the picture, so their elements are switched off.
    EXPECT_FALSE(viewer->CC_BY_Image->enabled());
    EXPECT_FALSE(viewer->CC_AuthorName->enabled());
    viewer->close(false, true);

    // The picture is read when the viewer opens, so it is changed while closed.
    viewer->image = "large";
    viewer->open(true);
    // Each side is capped on its own: 1000 becomes 400 and 801 becomes 300. The minimums match a
    // quarter of the picture, 1000 / 4 = 250 and 801 / 4 = 200.25, cut to 200; the odd height is
    // there to show the rounding.
    EXPECT_FLOAT_EQ(layout->preferredWidth(), 400.f);
    EXPECT_FLOAT_EQ(layout->preferredHeight(), 300.f);
    EXPECT_FLOAT_EQ(layout->minWidth(), 250.f);
    EXPECT_FLOAT_EQ(layout->minHeight(), 200.f) << "whole pixels";
}

} // namespace
