/*
 * Injects mouse and touch input and checks how ControlSchemeHandler tells taps, holds, swipes and
 * presses on the interface apart in its static flags. A FlagRecorder on the same object copies the
 * flags with the time in LateUpdate, and TimesWhen picks out the moments at which one flag stood.
 * The tests inject input, step with Frames and then read that record.
 */
#include "world/ControlSchemeHandler.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/input/InputInjector.h"
#include "engine/ui/UITestScene.h"

#include <string>
#include <vector>

using Engine::InputInjector;
using Velmora::ControlSchemeHandler;

namespace {

// The flags as the late per-frame work sees them, frame by frame.
struct Seen {
    double time;
    bool tapping, held, swiping, uiTapped;
};

class FlagRecorder : public Engine::Behaviour {
public:
    void LateUpdate() override {
        seen.push_back({Engine::Time::time(), ControlSchemeHandler::isTapping, ControlSchemeHandler::isHeld,
                        ControlSchemeHandler::isSwiping, ControlSchemeHandler::uiTapped});
    }
    std::vector<Seen> seen;
};

// Frames of 20 ms, so the 0.1 s checks fall every fifth frame.
class ControlSchemeHandlerTest : public Testing::UITestScene {
protected:
    ControlSchemeHandlerTest() {
        Engine::GameObject* object = Engine::GameObject::Create("Controls");
        handler = object->AddComponent<ControlSchemeHandler>();
        // Being on the same object, the recorder pauses with it when the object is switched off.
        recorder = object->AddComponent<FlagRecorder>();
    }

    void Frames(int count) { Step(count, 0.02f); }

    // The flag is passed as a pointer to member, as in TimesWhen(&Seen::held), so one function
    // serves all four.
    std::vector<double> TimesWhen(bool Seen::*flag) const {
        std::vector<double> times;
        for (const Seen& s : recorder->seen)
            if (s.*flag) times.push_back(s.time);
        return times;
    }

    ControlSchemeHandler* handler = nullptr;
    FlagRecorder* recorder = nullptr;
};

TEST_F(ControlSchemeHandlerTest, TapsHoldsAndSwipesAreToldApartAtTheChecks) {
    struct Case {
        const char* name;
        // Frames of 20 ms between the pointer's move and the release; 25 of them are half a
        // second.
        int framesHeld;
        // Applied one frame after the press at (300, 300). Five pixels each way still count as
        // holding still, eleven sideways as a swipe.
        Engine::Vector2 moveTo;
        int taps;
        bool held;
        bool swiped;
    };
    const Case cases[] = {
        {"quick tap", 1, {300, 300}, 1, false, false},
        {"held still half a second", 25, {305, 295}, 1, true, false},
        {"moved 11 pixels sideways", 8, {311, 300}, 0, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        recorder->seen.clear();
        InputInjector::SetPointer({300, 300});
        InputInjector::PressMouseButton(0);
        Frames(1);
        const double pressed = recorder->seen.back().time;
        InputInjector::SetPointer(c.moveTo);
        Frames(c.framesHeld);
        InputInjector::ReleaseMouseButton(0);
        // 0.24 s, time for two checks, so the gesture is over before the next case presses again.
        Frames(12);

        const std::vector<double> taps = TimesWhen(&Seen::tapping);
        ASSERT_EQ(taps.size(), static_cast<std::size_t>(c.taps)) << "a tap is reported in one frame only";
        if (c.taps) {
            const double released = pressed + 0.02 * c.framesHeld;
            EXPECT_GE(taps[0], released);
            // Up to 0.1 s until the next check, one frame of 0.02 s, and 0.001 s for rounding.
            EXPECT_LE(taps[0], released + 0.121) << "at the first check after the release";
        }
        const std::vector<double> held = TimesWhen(&Seen::held);
        EXPECT_EQ(!held.empty(), c.held);
        if (c.held) {
            EXPECT_NEAR(held.front(), pressed + 0.1, 0.021) << "from the first check on";
        }
        EXPECT_EQ(!TimesWhen(&Seen::swiping).empty(), c.swiped);
    }
}

TEST_F(ControlSchemeHandlerTest, AFingerWinsOverTheMouse) {
    InputInjector::SetPointer({300, 300});
    InputInjector::PressMouseButton(0);
    // Mouse and finger go down in the same frame at different places, so the recorded start shows
    // which of them was used.
    InputInjector::BeginTouch(0, {100, 80});
    Frames(1);
    EXPECT_EQ(ControlSchemeHandler::startedTouchPosition, (Engine::Vector2{100, 80}));
}

TEST_F(ControlSchemeHandlerTest, APressOnTheInterfaceIsNoWorldTapAndHoldsOffPressesForAFifthOfASecond) {
    Add("Button", Engine::Rect(0, 0, 200, 50));
    // Inside the button, which covers 200 by 50 from the origin.
    InputInjector::SetPointer({100, 25});
    InputInjector::PressMouseButton(0);
    Frames(1);
    InputInjector::ReleaseMouseButton(0);
    InputInjector::SetPointer({400, 400});
    // Pressed one frame after the first press and away from the button: only the wait can keep it
    // from becoming a tap.
    InputInjector::PressMouseButton(0);
    Frames(5);
    InputInjector::ReleaseMouseButton(0);
    Frames(12);
    // 0.2 s are ten frames, eleven with the frame of the press.
    EXPECT_NEAR(static_cast<double>(TimesWhen(&Seen::uiTapped).size()), 11, 1)
        << "the flag stands while the press is waited out, 0.2 s";
    EXPECT_TRUE(TimesWhen(&Seen::tapping).empty()) << "the second press fell inside the wait";
}

TEST_F(ControlSchemeHandlerTest, GesturesGoOnAfterTheObjectWasSwitchedOffMidPress) {
    InputInjector::PressMouseButton(0);
    Frames(2);
    handler->gameObject().SetActive(false);
    // Released while the handler is off, so it cannot see the press end. If it still waited for
    // that after coming back, the tap below would go unreported.
    InputInjector::ReleaseMouseButton(0);
    Frames(10);
    handler->gameObject().SetActive(true);
    recorder->seen.clear();

    InputInjector::PressMouseButton(0);
    Frames(1);
    InputInjector::ReleaseMouseButton(0);
    Frames(8);
    EXPECT_EQ(TimesWhen(&Seen::tapping).size(), 1u);
}

} // namespace
