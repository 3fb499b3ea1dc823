/*
 * Drives the static Input, Screen and Cursor interfaces through simulated frames. A test queues
 * device events with InputInjector, calls Step() to run a frame, then reads the result through the
 * queries. The order matters, because an injected event is not readable until the Step after it.
 * Held state, such as a pressed key or the pointer position, carries over from frame to frame,
 * while edges, scroll and typed text belong to a single frame. The fixture supplies the World,
 * Step and the captured logs that the refusal tests search.
 */
#include "engine/input/Input.h"
#include "engine/input/Cursor.h"
#include "engine/input/InputInjector.h"
#include "engine/input/Screen.h"
#include "support/EngineTest.h"

#include <gmock/gmock.h>

using namespace Engine;

namespace {

class InputTest : public Testing::EngineTest {};

// The order held, down, up matters, since the expectations fill it by position: {true, true,
// false} is the first frame of a press and {false, false, true} the frame of the release. The
// defaulted comparison lets one EXPECT_EQ check the three together.
struct KeyFlags {
    bool held, down, up;
    bool operator==(const KeyFlags&) const = default;
};
KeyFlags Flags(std::string_view key) {
    return {Input::GetKey(key), Input::GetKeyDown(key), Input::GetKeyUp(key)};
}

TEST_F(InputTest, KeyChangesShowInTheNextFrameAndTheirEdgesLastOneFrame) {
    InputInjector::PressKey("left shift");
    // The press is still queued here, so even the held state reads false until Step runs.
    EXPECT_EQ(Flags("left shift"), (KeyFlags{false, false, false}));
    Step();
    EXPECT_EQ(Flags("left shift"), (KeyFlags{true, true, false}));
    EXPECT_TRUE(Input::anyKey());
    EXPECT_TRUE(Input::anyKeyDown());
    Step();
    EXPECT_EQ(Flags("left shift"), (KeyFlags{true, false, false}));
    EXPECT_FALSE(Input::anyKeyDown());
    InputInjector::ReleaseKey("left shift");
    Step();
    EXPECT_EQ(Flags("left shift"), (KeyFlags{false, false, true}));
    Step();
    EXPECT_EQ(Flags("left shift"), (KeyFlags{false, false, false}));
    EXPECT_FALSE(Input::anyKey());
}

TEST_F(InputTest, APressAndReleaseBetweenTwoFramesIsSeenAsAPressThenARelease) {
    // Applied in the same frame, these two events would cancel out and a quick tap would be lost.
    // The release therefore waits one frame: held and down in the first, up in the second.
    InputInjector::PressKey("escape");
    InputInjector::ReleaseKey("escape");
    InputInjector::PressKey("a"); // other keys are not held back
    Step();
    EXPECT_EQ(Flags("escape"), (KeyFlags{true, true, false}));
    EXPECT_TRUE(Input::GetKeyDown("a"));
    Step();
    EXPECT_EQ(Flags("escape"), (KeyFlags{false, false, true}));
    EXPECT_TRUE(Input::GetKey("a"));
}

TEST_F(InputTest, MouseButtonsPointerScrollAndTextAreReportedPerFrame) {
    InputInjector::SetPointer({100.f, 50.f});
    InputInjector::PressMouseButton(1);
    InputInjector::Scroll({0.f, 2.f});
    // This is UTF-8: two characters in three bytes, which must arrive unsplit and unchanged.
    InputInjector::TypeText("h\xC3\xA9");
    Step();
    EXPECT_EQ(Input::mousePosition(), Vector3(100.f, 50.f, 0.f));
    EXPECT_TRUE(Input::GetMouseButton(1));
    EXPECT_TRUE(Input::GetMouseButtonDown(1));
    EXPECT_FALSE(Input::GetMouseButton(0));
    EXPECT_EQ(Input::mouseScrollDelta(), Vector2(0.f, 2.f));
    EXPECT_EQ(Input::inputString(), "h\xC3\xA9");
    EXPECT_TRUE(Input::anyKey()); // a mouse button counts
    Step();
    // Scroll and text are amounts for one frame and fall back to nothing, while the pointer
    // position is a state and stays.
    EXPECT_EQ(Input::mouseScrollDelta(), Vector2(0.f, 0.f));
    EXPECT_EQ(Input::inputString(), "");
    EXPECT_EQ(Input::mousePosition(), Vector3(100.f, 50.f, 0.f));
    EXPECT_FALSE(Input::GetMouseButtonDown(1));
}

TEST_F(InputTest, NamedButtonsFollowTheShippedMap) {
    InputInjector::PressKey("return");
    InputInjector::PressMouseButton(0);
    Step();
    EXPECT_TRUE(Input::GetButtonDown("Submit"));
    EXPECT_TRUE(Input::GetButton("Fire1"));
    EXPECT_TRUE(Input::GetButton("Interact"));
    EXPECT_FALSE(Input::GetButton("Cancel"));
    EXPECT_TRUE(logs.Lines().empty()); // the shipped map loads cleanly
    InputInjector::ReleaseKey("return");
    InputInjector::PressKey("escape");
    Step();
    // The release and the new press belong to different keys, so neither is held back and both
    // edges show in the same frame.
    EXPECT_TRUE(Input::GetButtonUp("Submit"));
    EXPECT_FALSE(Input::GetButton("Submit"));
    EXPECT_TRUE(Input::GetButtonDown("Cancel"));
}

TEST_F(InputTest, KeyAxesRampWithSensitivityReturnWithGravityAndRawJumps) {
    InputInjector::PressKey("d");
    Step(1, 0.1f);
    EXPECT_FLOAT_EQ(Input::GetAxisRaw("Horizontal"), 1.f);
    // The rise is 3 units per second: 0.1 s gives 0.3. Three more steps would reach 1.2, so the
    // value is capped at 1. GetAxisRaw skips the ramp and reads 1 at once.
    EXPECT_NEAR(Input::GetAxis("Horizontal"), 0.3f, 1e-5f);
    Step(3, 0.1f);
    EXPECT_FLOAT_EQ(Input::GetAxis("Horizontal"), 1.f);
    InputInjector::ReleaseKey("d");
    Step(1, 0.1f);
    EXPECT_FLOAT_EQ(Input::GetAxisRaw("Horizontal"), 0.f);
    // With no key held the value falls back at the same rate, 1 - 3 * 0.1 = 0.7, rather than
    // dropping to 0.
    EXPECT_NEAR(Input::GetAxis("Horizontal"), 0.7f, 1e-5f);
    InputInjector::PressKey("left"); // snap: the opposite direction starts from 0
    Step(1, 0.1f);
    // Without the snap, the remaining 0.7 would merely shrink to 0.4. Starting from 0 gives 0 -
    // 0.3 instead.
    EXPECT_NEAR(Input::GetAxis("Horizontal"), -0.3f, 1e-5f);
}

TEST_F(InputTest, AxisSmoothingRunsOnRealTimeWhileTheGameIsPaused) {
    // A time scale of 0 stops scaled time, so a ramp based on it would stay at 0. Reaching 0.3
    // shows that the unscaled 0.1 s is used.
    Time::SetTimeScale(0.f);
    InputInjector::PressKey("w");
    Step(1, 0.1f);
    EXPECT_NEAR(Input::GetAxis("Vertical"), 0.3f, 1e-5f);
}

TEST_F(InputTest, MouseAndJoystickAxes) {
    Step();
    InputInjector::MovePointerBy({20.f, -10.f});
    InputInjector::SetJoystickAxis(0, 0.1f); // inside the dead zone
    InputInjector::SetJoystickAxis(3, 0.5f);
    Step();
    // Mouse axes report the movement within the frame times 0.1, so 20 becomes 2 and -10 becomes
    // -1. With no movement in the next frame they return to 0.
    EXPECT_FLOAT_EQ(Input::GetAxis("Mouse X"), 2.f);
    EXPECT_FLOAT_EQ(Input::GetAxis("Mouse Y"), -1.f);
    // Stick axis 0 feeds Horizontal, but 0.1 falls in the dead zone and reads as 0. The 0.5 on
    // axis 3 is outside it and comes through unchanged.
    EXPECT_FLOAT_EQ(Input::GetAxis("Horizontal"), 0.f);
    EXPECT_FLOAT_EQ(Input::GetAxis("Joy X"), 0.5f);
    Step();
    EXPECT_FLOAT_EQ(Input::GetAxis("Mouse X"), 0.f);
    InputInjector::SetJoystickAxis(0, -0.8f);
    Step();
    EXPECT_FLOAT_EQ(Input::GetAxis("Horizontal"), -0.8f); // the stick beats idle keys
}

TEST_F(InputTest, UnknownNamesAreLoggedOnceAndReadAsNothing) {
    EXPECT_FALSE(Input::GetButton("Teleport"));
    EXPECT_FALSE(Input::GetButtonDown("Teleport"));
    EXPECT_EQ(Input::GetAxis("Teleport"), 0.f);
    // The second query for the same name adds no further copy of this line, so code polling a
    // misspelt name in each frame does not flood the log.
    EXPECT_EQ(logs.Count("Input::GetButton::The input map has no button or axis named \"Teleport\"."), 1);
    EXPECT_FALSE(Input::GetKey("hyper"));
    EXPECT_FALSE(Input::GetKey("hyper"));
    EXPECT_EQ(logs.Count("Input::GetKey::There is no key named \"hyper\"."), 1);
    EXPECT_FALSE(Input::GetMouseButton(9));
    EXPECT_TRUE(logs.Contains("Input::GetMouseButton::There is no mouse button 9.", LogLevel::Error));
}

TEST_F(InputTest, AFaultyMapEntryIsLeftOutAndTheRestLoads) {
    // The second argument of Parse is a label that its error messages repeat, so that a reader can
    // tell which map is at fault.
    Input::SetMap(InputMap::Parse(R"(<inputMap>
        <input name="Use"><positive key="e"/></input>
        <input name="Broken"><positive key="hyper"/></input>
        <input name="Odd" source="trackball"/>
      </inputMap>)",
                                  "test map"));
    EXPECT_TRUE(logs.Contains(
        "InputMap::Parse::test map: left out the input \"Broken\": unknown key \"hyper\".", LogLevel::Error));
    EXPECT_TRUE(
        logs.Contains("InputMap::Parse::test map: left out the input \"Odd\": unknown source \"trackball\".",
                      LogLevel::Error));
    InputInjector::PressKey("e");
    Step();
    EXPECT_TRUE(Input::GetButton("Use"));
    EXPECT_FALSE(Input::GetButton("Broken"));
    EXPECT_FALSE(Input::GetButton("Submit")); // the shipped map was replaced
}

TEST_F(InputTest, ATouchGoesThroughItsPhasesOneFrameAtATime) {
    // The index is a position in the touch list, not a finger id. Finger 3 began first and has
    // index 0; finger 5 has index 1.
    auto phaseOf = [](int index) { return Input::GetTouch(index).phase; };
    InputInjector::BeginTouch(3, {10.f, 10.f});
    InputInjector::MoveTouch(3, {14.f, 13.f}); // held back so Began is seen
    InputInjector::BeginTouch(5, {200.f, 200.f});
    Step();
    ASSERT_EQ(Input::touchCount(), 2);
    EXPECT_EQ(Input::GetTouch(0).fingerId, 3);
    EXPECT_EQ(phaseOf(0), TouchPhase::Began);
    EXPECT_EQ(phaseOf(1), TouchPhase::Began);
    Step();
    EXPECT_EQ(phaseOf(0), TouchPhase::Moved);
    // The move held back from the first frame arrives here: (14 - 10, 13 - 10) = (4, 3). Finger 5
    // had no event and turns Stationary.
    EXPECT_EQ(Input::GetTouch(0).deltaPosition, Vector2(4.f, 3.f));
    EXPECT_EQ(phaseOf(1), TouchPhase::Stationary);
    InputInjector::MoveTouch(3, {20.f, 13.f});
    InputInjector::EndTouch(3); // moved and lifted in one frame
    InputInjector::CancelTouch(5);
    Step();
    // Ended takes precedence over Moved, yet the last position is not lost. Finished touches stay
    // listed for this one frame, so that their final phase can be read, and are gone after the
    // next Step.
    EXPECT_EQ(phaseOf(0), TouchPhase::Ended);
    EXPECT_EQ(Input::GetTouch(0).position, Vector2(20.f, 13.f));
    EXPECT_EQ(phaseOf(1), TouchPhase::Canceled);
    Step();
    EXPECT_EQ(Input::touchCount(), 0);
    // An index out of range gives a placeholder touch with finger id -1 and logs an error.
    EXPECT_EQ(Input::GetTouch(0).fingerId, -1);
    EXPECT_TRUE(
        logs.Contains("Input::GetTouch::Index 0 is out of range; there are 0 touches.", LogLevel::Error));
}

TEST_F(InputTest, EachWorldStartsWithFreshInput) {
    InputInjector::PressKey("tab");
    Step();
    ASSERT_TRUE(Input::GetKey("tab"));
    // The reset is needed because assigning directly would construct the new World while the old
    // one still existed. Tab is never released, so a key state surviving the change would show up
    // below.
    world.reset();
    world = std::make_unique<World>();
    EXPECT_FALSE(Input::GetKey("tab"));
    Step();
    EXPECT_FALSE(Input::GetKey("tab"));
}

TEST_F(InputTest, ScreenAndCursorDefaultsAndRefusals) {
    EXPECT_EQ(Screen::width(), 1920);
    EXPECT_EQ(Screen::height(), 1080);
    EXPECT_EQ(Screen::dpi(), 96.f);
    Screen::SetSize(800, 600);
    // A refused call leaves the earlier value in place: the width stays 800 and the dpi stays 96.
    Screen::SetSize(0, 600);
    Screen::SetDpi(-1.f);
    EXPECT_EQ(Screen::width(), 800);
    EXPECT_EQ(Screen::dpi(), 96.f);
    EXPECT_TRUE(logs.Contains("Screen::SetSize::Refused a size of 0 x 600.", LogLevel::Error));
    EXPECT_TRUE(Cursor::visible());
    EXPECT_EQ(Cursor::lockState(), CursorLockMode::None);
    Cursor::SetLockState(CursorLockMode::Locked);
    EXPECT_EQ(Cursor::lockState(), CursorLockMode::Locked);
}

} // namespace
