/*
 * Feeds a performance tracker with simulated frames at chosen rates and checks when a measuring
 * window closes, when the player is asked about the graphics settings, and what Yes or No then
 * does. The fixture puts the confirm box and two menus into the scene; where windows are driven by
 * hand, a test adds a tracker, takes one step and calls StartCounting first. The mark that the
 * question was asked sits in KeyValueStore and the open menus in Menu statics, so leftovers there
 * would carry over from one tracker to the next.
 */
#include "ui/PerformanceTracker.h"
#include "engine/core/Template.h"
#include "engine/io/KeyValueStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "ui/ConfirmDialogBox.h"
#include "ui/GraphicsSettingsMenu.h"
#include "ui/SettingsTest.h"

#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

using namespace Velmora;
using Engine::KeyValueStore;

namespace {

class PerformanceTrackerTest : public Testing::SettingsTest {
protected:
    PerformanceTrackerTest() {
        Engine::Object::Instantiate(*Engine::Template::Find("Confirm Box"), &menus->transform());
        graphics = AddMenu<GraphicsSettingsMenu>("Graphics");
        other = AddMenu<Menu>("Other");
    }

    PerformanceTracker* AddTracker(bool withMenu = true) {
        auto* tracker = Engine::GameObject::Create("Tracker")->AddComponent<PerformanceTracker>();
        if (withMenu) tracker->graphicsSettingsMenu = graphics;
        return tracker;
    }
    // Frames at `rate` per second until the tracker closes a window.
    void Window(PerformanceTracker& tracker, float rate) {
        // A window counts as closed when frameCount is back at 0 after a step. The cap turns a
        // tracker that never closes one into a test failure instead of an endless loop.
        for (int frame = 0; frame < 100000; ++frame) {
            Step(1, 1.f / rate);
            if (tracker.frameCount == 0) return;
        }
        ADD_FAILURE() << "no window closed";
    }
    // The condition is tested before each step, so nothing runs if it already holds. A timeout
    // returns silently, which is why callers check the condition again afterwards.
    void RunUntil(const std::function<bool()>& done, float seconds = 5.f) {
        for (float t = 0; t < seconds && !done(); t += 1.f / 30.f)
            Step(1, 1.f / 30.f);
    }
    static ConfirmDialogBox& Question() { return *ConfirmDialogBox::instance.Get(); }

    GraphicsSettingsMenu* graphics = nullptr;
    Menu* other = nullptr;
};

TEST_F(PerformanceTrackerTest, TwoPoorWindowsInARowAskOncePerDevice) {
    // Only poor windows back to back lead to the question: 14, 16, 14 never asks because 16 breaks
    // the run, while 14, 16, 14, 14 asks after window 4. Together the cases place the limit for a
    // poor rate between 14.5 and 16.
    struct Case {
        std::vector<float> rates;
        int askedAfter; // 1-based window; 0: never
    } cases[] = {
        {{14.f, 14.5f}, 2},
        {{14.f, 16.f, 14.f}, 0},
        {{14.f, 16.f, 14.f, 14.f}, 4},
        {{30.f, 30.f}, 0},
    };
    for (const auto& c : cases) {
        KeyValueStore::DeleteAll();
        Menu::closeAllMenus();
        auto* tracker = AddTracker();
        Step();
        tracker->StartCounting();
        int askedAfter = 0;
        for (std::size_t i = 0; i < c.rates.size(); ++i) {
            Window(*tracker, c.rates[i]);
            EXPECT_NEAR(tracker->fps, c.rates[i], 0.5f);
            // Keeps the first window at which the flag was seen; adding 1 leaves 0 free to mean
            // never.
            if (!askedAfter && tracker->hasAsked) askedAfter = static_cast<int>(i) + 1;
        }
        EXPECT_EQ(askedAfter, c.askedAfter) << c.rates.size() << " windows";
        EXPECT_EQ(Question().isOpen, c.askedAfter != 0);
        EXPECT_EQ(KeyValueStore::GetInt("hasAsked"), c.askedAfter ? 1 : 0);
        Engine::Object::DestroyImmediate(&tracker->gameObject());
    }

    // Once asked on this device, never again; without a graphics menu nothing is asked at all.
    Menu::closeAllMenus();
    for (bool withMenu : {true, false}) {
        if (withMenu)
            KeyValueStore::SetInt("hasAsked", 1);
        else
            KeyValueStore::DeleteAll();
        auto* tracker = AddTracker(withMenu);
        Step();
        tracker->StartCounting();
        for (int i = 0; i < 3; ++i)
            Window(*tracker, 10.f);
        EXPECT_FALSE(Question().isOpen) << withMenu;
        Engine::Object::DestroyImmediate(&tracker->gameObject());
    }
    // The last pass emptied the store and had no graphics menu, so a key found here would mean
    // that tracker had marked a question it never showed.
    EXPECT_FALSE(KeyValueStore::HasKey("hasAsked"));
}

TEST_F(PerformanceTrackerTest, TheFirstWindowClosesTwelveSecondsAfterStartAndShowsItsRate) {
    auto* tracker = AddTracker();
    auto* label = Engine::GameObject::Create("FPS")->AddComponent<Engine::Text>();
    tracker->fpsLabel = label;
    // StartCounting is not called here: the tracker starts by itself and is counting before its
    // first rate is shown. 595 / 50 = 11.9 stays below twelve seconds and 605 / 50 = 12.1 passes
    // it.
    Step(595, 1.f / 50.f); // 11.9 s
    EXPECT_EQ(label->text, "");
    EXPECT_TRUE(tracker->isCounting);
    Step(10, 1.f / 50.f); // 12.1 s
    EXPECT_EQ(label->text, "50");

    struct Case {
        int value;
        const char* text;
    } cases[] = {{0, "0"}, {999, "999"}, {1000, "1,000"}, {1234567, "1,234,567"}, {-4500, "-4,500"}};
    for (const auto& c : cases)
        EXPECT_EQ(PerformanceTracker::GroupedDigits(c.value), c.text);
}

TEST_F(PerformanceTrackerTest, YesOpensTheGraphicsSettingsFromTheMenuTheQuestionWasAskedOver) {
    for (bool overMenu : {false, true}) {
        KeyValueStore::DeleteAll();
        Menu::closeAllMenus();
        RunUntil([&] { return !graphics->canvasUI->activeSelf() && !other->canvasUI->activeSelf(); });
        // The menu remembered in the previous pass must not satisfy or spoil the lastMenu check
        // below.
        graphics->lastMenu = nullptr;
        if (overMenu) other->open(true);
        auto* tracker = AddTracker();
        Step();
        tracker->StartCounting();
        Window(*tracker, 10.f);
        Window(*tracker, 10.f);
        RunUntil([&] { return Question().isOpen; });
        ASSERT_TRUE(Question().isOpen) << overMenu;
        Question().okButton->onClick.Invoke();
        RunUntil([&] { return graphics->isOpen; });
        EXPECT_TRUE(graphics->isOpen) << overMenu;
        EXPECT_EQ(Menu::currentlyOpen.Get(), graphics) << overMenu;
        EXPECT_EQ(graphics->lastMenu.Get(), overMenu ? other : nullptr) << overMenu;
        EXPECT_FALSE(Question().isOpen || other->isOpen) << overMenu;
        for (const auto& line : logs.Lines())
            EXPECT_EQ(line.text.find("openSubMenu"), std::string::npos) << line.text;
        Engine::Object::DestroyImmediate(&tracker->gameObject());
    }
}

TEST_F(PerformanceTrackerTest, NoLeavesEverythingAsItWas) {
    other->open(true);
    auto* tracker = AddTracker();
    Step();
    tracker->StartCounting();
    Window(*tracker, 10.f);
    Window(*tracker, 10.f);
    RunUntil([&] { return Question().isOpen; });
    Question().cancelButton->onClick.Invoke();
    RunUntil([&] { return other->isOpen; });
    // Runs one more second after the old menu is back, so that a graphics menu opening late would
    // still be caught.
    Step(30, 1.f / 30.f);
    EXPECT_TRUE(other->isOpen);
    EXPECT_FALSE(graphics->isOpen);
}

} // namespace
