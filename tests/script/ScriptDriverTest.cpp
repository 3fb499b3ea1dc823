/*
 * Drives whole scripts against a small login scene and checks what ScriptDriver reports. Run
 * parses the text, lets the driver work through it on the fixture's world and returns the failure
 * message, while a passing run leaves its summary behind. A failure names the file, the line, the
 * step and the reason. Steps that wait retry until their condition holds or their time is up,
 * whereas a click, type or pick on an unsuitable object fails with the reason.
 */
#include "script/ScriptDriver.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/input/Screen.h"
#include "support/EngineTest.h"
#include "ui/Menu.h"

#include <gmock/gmock.h>

using namespace Velmora;
using ::testing::HasSubstr;

namespace {

// The login scene of the fixtures: "Main Menu" (a Velmora.Menu, open from the start) with a name
// field and a button that opens "Welcome" (a Velmora.ImageMenu).
class ScriptDriverTest : public Testing::EngineTest {
protected:
    ScriptDriverTest() {
        Engine::Screen::SetSize(800, 600);
        // Registering ties the name to the fixture's file, so it has to come before LoadScene asks
        // for that name.
        Engine::SceneManager::RegisterScene("ScriptDriver",
                                            SourcePath("tests/fixtures/scenes/ScriptDriver.xml").string());
        EXPECT_TRUE(Engine::SceneManager::LoadScene("ScriptDriver"));
    }
    // The world goes first: menus still log while it tears down.
    ~ScriptDriverTest() override { world.reset(); }

    // Runs the script to its end; the failure message, or "" when it passed.
    std::string Run(const std::string& text) {
        // Parsed anew on each call, so line numbers start at 1 again, while the world keeps the
        // state an earlier script left it in.
        ScriptDriver driver(Script::Parse(text, "test.txt"));
        const bool passed = driver.Run(*world);
        // The two ways to learn the outcome must agree: Run returns true exactly when the failure
        // text is empty.
        EXPECT_EQ(passed, driver.failure().empty());
        // Stored on success alone; after a failing run it still holds the text of an earlier pass,
        // if there was one.
        if (passed) summary = driver.Summary();
        return driver.failure();
    }

    std::string summary;
};

TEST_F(ScriptDriverTest, SignsInThroughTheMenuWithTypingKeysAndAClick) {
    // Paths contain spaces, so a path followed by another argument is quoted, while `click` takes
    // the rest of the line as it is. Menus answer to the full type name and to the short one, as
    // in "ImageMenu". Backspace turns "Lovelace" into "Lovelac", which shows that keys reach the
    // focused field.
    const std::string failure = Run(R"(# sign in
wait-menu Velmora.Menu
type "Main Menu/Login Canvas/Panel/Name Field" Ada Lovelace
expect-text "Main Menu/Login Canvas/Panel/Name Field" Ada Lovelace
press backspace
expect-text "Main Menu/Login Canvas/Panel/Name Field" Ada Lovelac
click Main Menu/Login Canvas/Panel/Login Button
wait-menu ImageMenu
expect-active Welcome/Welcome Canvas/Greeting
expect-text "Welcome/Welcome Canvas/Greeting" Welcome
expect-log "Script: clicked \"Main Menu/Login Canvas/Panel/Login Button\" through the event system."
wait 0.5
wait-frames 3
)");
    EXPECT_EQ(failure, "");
    // Twelve steps are the twelve commands; the "# sign in" line is a comment and does not count.
    EXPECT_THAT(summary, HasSubstr("Script test.txt passed: 12 steps in "));
    EXPECT_EQ(Menu::currentlyOpen->GetTypeName(), "Velmora.ImageMenu");
    EXPECT_TRUE(logs.Contains(summary, Engine::LogLevel::Info));
}

// A click goes only where a pointer would: never to a menu another one replaced, never without an
// event system to carry it.
TEST_F(ScriptDriverTest, AClickThatAPointerCouldNotMakeFailsAndSaysWhy) {
    EXPECT_EQ(
        Run("wait-menu Menu\nclick Main Menu/Login Canvas/Panel/Login Button\nwait-menu Velmora.ImageMenu\n"
            "click Main Menu/Login Canvas/Panel/Login Button"),
        "test.txt:4: step 'click Main Menu/Login Canvas/Panel/Login Button' failed: \"Main Menu/Login "
        "Canvas/Panel/Login Button\" cannot be clicked: its menu Velmora.Menu \"Login\" is not the current "
        "one (the current menu is Velmora.ImageMenu \"Welcome\")");

    // The world still shows Welcome from the run above, so the button's menu is not current here
    // either. The message names the missing event system instead, so that check comes first.
    Engine::Object::DestroyImmediate(Engine::GameObject::Find("EventSystem"));
    EXPECT_EQ(Run("click Main Menu/Login Canvas/Panel/Login Button"),
              "test.txt:1: step 'click Main Menu/Login Canvas/Panel/Login Button' failed: \"Main Menu/Login "
              "Canvas/Panel/Login Button\" cannot be clicked: no event system is running");
}

TEST_F(ScriptDriverTest, StepsThatCannotBeDoneOrTimeOutFailWithFileLineAndStep) {
    const struct {
        const char* script;
        const char* failure;
    } cases[] = {
        {"wait-menu Menu\nclick \"Main Menu/Login Canvas/Panel/Nope\"",
         "test.txt:2: step 'click \"Main Menu/Login Canvas/Panel/Nope\"' failed: there is no object "
         "\"Main Menu/Login Canvas/Panel/Nope\" in the loaded scenes"},
        {"wait-menu Menu\nclick Main Menu/Login Canvas/Panel/Off Button",
         "test.txt:2: step 'click Main Menu/Login Canvas/Panel/Off Button' failed: "
         "\"Main Menu/Login Canvas/Panel/Off Button\" is not interactable"},
        {"click Welcome/Welcome Canvas/Greeting",
         "test.txt:1: step 'click Welcome/Welcome Canvas/Greeting' failed: \"Welcome/Welcome "
         "Canvas/Greeting\" is "
         "not active: its parent \"Welcome/Welcome Canvas\" is inactive"},
        {"wait-menu Menu\ntype \"Main Menu/Login Canvas/Panel/Login Button\" x",
         "test.txt:2: step 'type Main Menu/Login Canvas/Panel/Login Button (text not shown)' failed: "
         "\"Main Menu/Login Canvas/Panel/Login Button\" has no input field"},
        {"wait-menu Menu\npick \"Main Menu/Login Canvas/Panel/Login Button\" Oral",
         "test.txt:2: step 'pick \"Main Menu/Login Canvas/Panel/Login Button\" Oral' failed: "
         "\"Main Menu/Login Canvas/Panel/Login Button\" has no dropdown"},
        {"wait-menu Menu\ntype \"Main Menu/Login Canvas/Panel/Pin Field\" s3cret",
         "test.txt:2: step 'type Main Menu/Login Canvas/Panel/Pin Field (text not shown)' failed: "
         "\"Main Menu/Login Canvas/Panel/Pin Field\" is not interactable"},
        {"wait-menu Menu\n\nwait-menu Velmora.ErrorMenu timeout=0.5",
         "test.txt:3: step 'wait-menu Velmora.ErrorMenu timeout=0.5' failed: timed out after 0.5 s waiting "
         "for the "
         "menu Velmora.ErrorMenu to open (current menu: Velmora.Menu)"},
        {"expect-text \"Main Menu/Login Canvas/Panel/Name Field\" Ada timeout=0.2",
         "test.txt:1: step 'expect-text \"Main Menu/Login Canvas/Panel/Name Field\" Ada timeout=0.2' failed: "
         "timed "
         "out after 0.2 s waiting for \"Main Menu/Login Canvas/Panel/Name Field\" to show \"Ada\" (it shows "
         "\"\")"},
        {"expect-active Welcome/Welcome Canvas timeout=0.2",
         "test.txt:1: step 'expect-active Welcome/Welcome Canvas timeout=0.2' failed: timed out after 0.2 s "
         "waiting "
         "for \"Welcome/Welcome Canvas\" to be active (\"Welcome/Welcome Canvas\" is not active: it is "
         "inactive)"},
    };
    // All cases share one scene and rely on the earlier ones not having changed it: the name field
    // is still empty and Welcome is still closed when the last two run.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.script);
        EXPECT_EQ(Run(c.script), c.failure);
    }
}

TEST_F(ScriptDriverTest, AWaitTimesOutAfterTenSecondsByDefaultAndALogLineCountsOnce) {
    // Matches the text looked for below but precedes the script, so it must not count. The click
    // writes one matching line, the first expect-log uses it up, and the second waits in vain. Had
    // this older line counted, both steps would pass.
    Engine::Log::Info("Script: clicked before the script began");
    EXPECT_EQ(
        Run("wait-menu Menu\nclick Main Menu/Login Canvas/Panel/Login Button\n"
            "expect-log Script: clicked\nexpect-log Script: clicked"),
        "test.txt:4: step 'expect-log Script: clicked' failed: timed out after 10 s waiting for a log line "
        "containing \"Script: clicked\"");
    EXPECT_GE(Engine::Time::unscaledTime(), 10.0) << "and ten real seconds";
}

TEST_F(ScriptDriverTest, AWaitGivesUpOnlyOnceTheWorldsRealClockHasPassedItsTimeOutToo) {
    // Real time runs at half the frames' pace here, as it does when frames are slow to come.
    world->SetRealClock([clock = &world->time()] { return clock->unscaledTime / 2; });
    EXPECT_THAT(Run("wait-menu Velmora.ErrorMenu timeout=0.5"), HasSubstr("timed out after 0.5 s"));
    // The timeout needs both clocks past 0.5 s. At half pace the real clock gets there when
    // unscaled time is at 0.5 * 2 = 1.0 s; the tolerances leave room for the frame in which the
    // limit is noticed.
    EXPECT_NEAR(Engine::Time::realtimeSinceStartup(), 0.5, 0.02);
    EXPECT_NEAR(Engine::Time::unscaledTime(), 1.0, 0.04);
}

} // namespace
