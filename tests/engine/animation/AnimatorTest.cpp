/*
 * Runs state machines parsed from XML and checks the states entered, blends, events, parameters
 * and messages. Advance moves an Animator by a given time directly, while Step runs whole engine
 * frames, in which the time scale and the update mode matter. AnimatorTest works on the controller
 * below: listeners write state changes to changes, and the Probe on the same object writes the
 * events it receives to journal. Parsing faulty controllers comes next, and the last group opens
 * and closes a menu canvas through its triggers.
 */
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorControllerLibrary.h"
#include "engine/core/GameObject.h"
#include "engine/core/Template.h"
#include "engine/core/Time.h"
#include "support/EngineTest.h"
#include "support/Probe.h"

#include <gmock/gmock.h>

using namespace Engine;
using ::testing::ElementsAre;
using Testing::Probe;

namespace {

// Walk (1 s) -> Stop at exit time 0.5 blending 0.2 s; Stop -> Walk on the trigger "Go";
// any state -> Fall while "height" > 2; "mode" decides Walk's other ways out.
constexpr const char* stepsController = R"(<animatorController>
  <parameters>
    <trigger name="Go"/> <bool name="hold"/> <float name="height"/> <int name="mode" default="1"/>
  </parameters>
  <layer name="Base Layer" default="Walk">
    <state name="Walk" length="1">
      <event time="0" function="Say" argument="step"/>
      <event time="0.75" function="Add" number="3"/>
      <transition to="Stop" exitTime="0.5" duration="0.2"><condition mode="IfNot" parameter="hold"/></transition>
      <transition to="Sit"><condition mode="Equals" parameter="mode" threshold="2"/></transition>
      <transition to="Sit"><condition mode="Less" parameter="height" threshold="-1"/></transition>
    </state>
    <state name="Stop" length="2" speed="2">
      <transition to="Walk" duration="0"><condition mode="If" parameter="Go"/></transition>
    </state>
    <state name="Sit" length="1" loop="true"><event time="0.5" function="Ping"/></state>
    <state name="Fall" length="1"/>
    <anyState>
      <transition to="Fall"><condition mode="Greater" parameter="height" threshold="2"/></transition>
    </anyState>
  </layer>
  <layer name="Face" default="Calm">
    <state name="Calm" length="1"/>
    <state name="Smile" length="0.5"/>
  </layer>
</animatorController>)";

class AnimatorTest : public Testing::EngineTest {
protected:
    AnimatorTest() {
        object = GameObject::Create("Nurse");
        probe = object->AddComponent<Probe>();
        animator = object->AddComponent<Animator>();
        animator->SetController(AnimatorController::Parse(stepsController, "Steps"));
        // The default states are entered on the first Advance and not by SetController, so
        // listeners added here still hear of "enter Walk 0".
        animator->stateEntered.Subscribe([this](const std::string& state, int layer) {
            changes.push_back("enter " + state + " " + std::to_string(layer));
        });
        animator->stateExited.Subscribe(
            [this](const std::string& state, int) { changes.push_back("exit " + state); });
        // Probe's journal is static and outlives a test, so entries from before this point have to
        // go.
        journal.clear();
    }

    std::string Current(int layer = 0) { return animator->GetCurrentAnimatorStateInfo(layer).name; }

    GameObject* object;
    Probe* probe;
    Animator* animator;
    std::vector<std::string> changes;
    std::vector<std::string>& journal = Probe::journal();
};

TEST_F(AnimatorTest, AnExitTimeReachedMidUpdateCarriesTheRestIntoTheBlend) {
    animator->Advance(0.4f);
    EXPECT_EQ(Current(), "Walk");
    EXPECT_NEAR(animator->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.4f, 1e-5f);
    EXPECT_FALSE(animator->IsInTransition(0));
    EXPECT_EQ(animator->GetNextAnimatorStateInfo(0).name, "");

    animator->Advance(0.2f); // exit at 0.5, then 0.1 s of the 0.2 s blend
    EXPECT_TRUE(animator->IsInTransition(0));
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("Walk"));
    const AnimatorStateInfo next = animator->GetNextAnimatorStateInfo(0);
    EXPECT_TRUE(next.IsName("Base Layer.Stop"));
    EXPECT_NEAR(next.normalizedTime, 0.1f, 1e-5f); // 0.1 s at speed 2 of a 2 s state
    EXPECT_EQ(next.length, 2.f);
    EXPECT_EQ(next.speed, 2.f);

    // The blend has 0.1 s left, after which Stop is current. It has run for 0.1 + 0.15 = 0.25 s
    // since the blend began; at speed 2 that is 0.5 s of 2 s, or 0.25.
    animator->Advance(0.15f);
    EXPECT_FALSE(animator->IsInTransition(0));
    EXPECT_EQ(Current(), "Stop");
    EXPECT_NEAR(animator->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.25f, 1e-5f);
    // In a blend the next state is entered at the start and the old one exited at the end, so
    // "exit Walk" comes last.
    EXPECT_THAT(changes, ElementsAre("enter Walk 0", "enter Calm 1", "enter Stop 0", "exit Walk"));
}

TEST_F(AnimatorTest, ConditionsHoldBackAnExitTimeAndAnyStateTransitionsComeFirst) {
    // The timed exit from Walk requires that hold is not set, so true keeps it shut and the
    // state's time can run on.
    animator->SetBool("hold", true);
    animator->Advance(3.f);
    EXPECT_EQ(Current(), "Walk");
    EXPECT_NEAR(animator->GetCurrentAnimatorStateInfo(0).normalizedTime, 3.f, 1e-5f); // runs on past its end
    animator->SetFloat("height", 2.5f);
    // No time passes, yet transitions are still examined: 2.5 is above the threshold of 2.
    animator->Advance(0.f);
    EXPECT_EQ(Current(), "Fall");
    EXPECT_EQ(animator->GetFloat("height"), 2.5f);
    animator->Advance(1.f);
    EXPECT_EQ(Current(), "Fall"); // not into itself again
    EXPECT_EQ(std::count(changes.begin(), changes.end(), "enter Fall 0"), 1);
}

TEST_F(AnimatorTest, ComparisonConditions) {
    struct Case {
        const char* what;
        int mode;
        float height;
        const char* expected;
    };
    const Case cases[] = {{"int equals", 2, 0.f, "Sit"},
                          {"int differs", 3, 0.f, "Walk"},
                          {"float less", 1, -1.5f, "Sit"},
                          {"float not less", 1, -1.f, "Walk"}};
    // The transitions to Sit have no exit time, so 0.1 s is enough to take them. Less is strict:
    // -1.5 is below the threshold of -1, while -1 itself is not.
    for (const Case& c : cases) {
        animator->Rebind();
        animator->SetBool("hold", true);
        animator->SetInteger("mode", c.mode);
        animator->SetFloat("height", c.height);
        animator->Advance(0.1f);
        EXPECT_EQ(Current(), c.expected) << c.what;
    }
}

TEST_F(AnimatorTest, ATriggerWaitsUntilATransitionUsesItAndIsThenUsedUp) {
    animator->SetTrigger("Go"); // nothing in Walk uses it yet
    // Walk reaches its exit time of 0.5 here; this transition does not ask for Go, so the trigger
    // stays set.
    animator->Advance(0.5f);
    EXPECT_TRUE(animator->IsInTransition(0));
    EXPECT_TRUE(animator->GetBool("Go"));
    animator->Advance(0.2f); // the blend ends in Stop, which uses the trigger at once
    EXPECT_EQ(Current(), "Walk");
    EXPECT_FALSE(animator->GetBool("Go"));
    // Walk needs 0.5 s to reach its exit and the blend 0.2 s, which leaves 0.1 s in Stop. Were Go
    // still set, Stop would have gone on to Walk.
    animator->Advance(0.5f);
    animator->Advance(0.3f);
    EXPECT_EQ(Current(), "Stop"); // it does not fire twice

    animator->SetTrigger("Go");
    animator->ResetTrigger("Go");
    animator->Advance(0.1f);
    EXPECT_EQ(Current(), "Stop");
}

TEST_F(AnimatorTest, PlayJumpsToAStateInAnyLayerAndLeavesAPlayingOneAlone) {
    animator->Advance(0.1f);
    changes.clear();
    animator->Play("Smile"); // found in the second layer
    EXPECT_EQ(Current(1), "Smile");
    animator->Play("Stop", 0, 0.5f);
    EXPECT_EQ(Current(), "Stop");
    EXPECT_NEAR(animator->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.5f, 1e-5f);
    // 0.25 s at speed 2 is 0.5 s of 2 s, so 0.5 becomes 0.75. Playing the state that already runs
    // must not rewind it.
    animator->Advance(0.25f);
    animator->Play("Stop");
    EXPECT_NEAR(animator->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.75f, 1e-5f);
    // Play has no blend: the old state is exited before the new one is entered, the reverse of a
    // transition with a duration.
    EXPECT_THAT(changes, ElementsAre("exit Calm", "enter Smile 1", "exit Walk", "enter Stop 0"));

    // A missing state changes nothing, and the second request for it adds no second line.
    animator->Play("Dance");
    animator->Play("Dance");
    EXPECT_EQ(logs.Count("Animator::Play::The state \"Dance\" of Nurse could not be found."), 1);
    EXPECT_EQ(Current(), "Stop");
}

TEST_F(AnimatorTest, EventsAreSentToTheObjectOncePerPlayAndPerLoop) {
    animator->SetBool("hold", true);
    animator->Advance(0.8f);
    EXPECT_THAT(journal, ElementsAre("probe.Say step", "probe.Add 3"));
    animator->Advance(5.f); // a state that does not loop passes its events once
    EXPECT_EQ(journal.size(), 2u);

    journal.clear();
    animator->Play("Sit");
    // Ping sits at 0.5 of a looping 1 s state, so 2.6 s pass it at 0.5, 1.5 and 2.5.
    animator->Advance(2.6f);
    EXPECT_THAT(journal, ElementsAre("probe.Ping", "probe.Ping", "probe.Ping"));
    EXPECT_TRUE(logs.Lines().empty()); // the receiver is optional
}

TEST_F(AnimatorTest, AListenerMayDestroyTheAnimatorsObject) {
    // Destroys the object from within Advance. After the callback the update must not touch the
    // animator again or send Walk's event at time 0, which is why no Say appears in the journal.
    animator->stateEntered.Subscribe([this](const std::string& state, int) {
        if (state == "Walk") Object::DestroyImmediate(object);
    });
    animator->SetBool("hold", true);
    animator->Advance(0.8f); // the entry into Walk comes before both of its events
    EXPECT_THAT(journal, ElementsAre("probe.OnDisable", "probe.OnDestroy"));
    // A whole frame must run without the object too; object, probe and animator point to nothing
    // valid by now.
    Step();
}

TEST_F(AnimatorTest, UnknownParametersAndWrongKindsWarnOnceAndChangeNothing) {
    animator->SetBool("Jump", true);
    animator->SetBool("Jump", true);
    // mode exists but is an int, so the call is refused and the value stays at its default of 1.
    animator->SetFloat("mode", 2.f);
    EXPECT_EQ(animator->GetInteger("mode"), 1);
    EXPECT_EQ(logs.Count("Animator::SetBool::Nurse has no parameter \"Jump\"."), 1);
    EXPECT_TRUE(logs.Contains("Animator::SetFloat::The parameter \"mode\" of Nurse is an int, not a float.",
                              LogLevel::Warning));
    logs.Clear();
    animator->logWarnings = false;
    // Nope has not been warned about before, so the silence is due to logWarnings and not to the
    // once-only rule.
    animator->SetTrigger("Nope");
    EXPECT_TRUE(logs.Lines().empty());
}

TEST_F(AnimatorTest, TheFrameStepFollowsGameTimeOrRealTimeTimesSpeed) {
    auto* clock = GameObject::Create("Clock")->AddComponent<Animator>();
    clock->SetController(AnimatorController::Parse(stepsController, "Steps"));
    clock->updateMode = AnimatorUpdateMode::UnscaledTime;
    animator->speed = 2.f;
    Time::SetTimeScale(0.5f);
    // 0.1 s of real time is 0.05 s of game time, doubled by speed to 0.1; the clock takes the 0.1
    // s as it is. Walk lasts 1 s, so these are also its normalized times.
    Step(1, 0.1f);
    EXPECT_NEAR(animator->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.1f, 1e-5f);
    EXPECT_NEAR(clock->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.1f, 1e-5f);
    Time::SetTimeScale(0.f);
    Step(2, 0.1f);
    EXPECT_NEAR(animator->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.1f, 1e-5f);
    EXPECT_NEAR(clock->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.3f, 1e-5f);
    animator->SetEnabled(false); // switching off returns to the start
    EXPECT_NEAR(animator->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.f, 1e-5f);
    EXPECT_EQ(animator->GetInteger("mode"), 1);
}

TEST_F(AnimatorTest, FaultyControllerElementsAreLeftOutWithALine) {
    // One usable state is left in one layer. Two is dropped for its negative length and Three
    // because its event at 2 lies past its length of 1; transitions are judged against what
    // remains, so One loses its ways to Two as well.
    auto controller = AnimatorController::Parse(R"(<animatorController>
        <parameters><bool name="a"/><trigger name="a"/><float name="f" default="x"/></parameters>
        <layer name="L" default="Missing">
          <state name="One" length="1">
            <transition to="Two"/>
            <transition to="Nowhere" exitTime="1"/>
            <transition to="Two"><condition mode="Greater" parameter="a" threshold="1"/></transition>
          </state>
          <state name="Two" length="-1"/>
          <state name="Three" length="1"><event time="2" function="Late"/></state>
        </layer>
        <layer name="Empty"/>
        <layer name="Heavy" weight="2"><state name="S" length="1"/></layer>
      </animatorController>)",
                                                "Faulty");
    ASSERT_NE(controller, nullptr);
    EXPECT_EQ(controller->parameters.size(), 1u);
    ASSERT_EQ(controller->layers.size(), 1u);
    EXPECT_EQ(controller->layers[0].states.size(), 1u);
    EXPECT_TRUE(controller->layers[0].states[0].transitions.empty());
    const std::vector<std::string> expected = {
        "AnimatorController::Parse::Faulty: left out the parameter \"a\": its name is empty or already used.",
        "AnimatorController::Parse::Faulty: left out the parameter \"f\": its default is not a number.",
        "AnimatorController::Parse::Faulty: left out the state \"Two\": its length or speed is not a number "
        "of at "
        "least 0.",
        "AnimatorController::Parse::Faulty: left out the state \"Three\": an event's time is not within the "
        "state.",
        "AnimatorController::Parse::Faulty: left out the transition \"One -> Two\": it leads to no state of "
        "the "
        "layer.",
        "AnimatorController::Parse::Faulty: left out the transition \"One -> Nowhere\": it leads to no state "
        "of the "
        "layer.",
        "AnimatorController::Parse::Faulty: the default state \"Missing\" of the layer \"L\" does not exist; "
        "the "
        "first state is used.",
        "AnimatorController::Parse::Faulty: left out the layer \"Empty\": it has no usable state.",
        "AnimatorController::Parse::Faulty: left out the layer \"Heavy\": its weight is not a number from 0 to 1."};
    for (const std::string& line : expected)
        EXPECT_TRUE(logs.Contains(line, LogLevel::Error)) << line;
    // A wrong root element leaves nothing to build from, so the result is null rather than a
    // controller with gaps.
    EXPECT_EQ(AnimatorController::Parse("<nothing/>", "Blank"), nullptr);
    EXPECT_EQ(AnimatorControllerLibrary::Load("../scenes/Start"), nullptr);
    EXPECT_TRUE(logs.Contains("AnimatorControllerLibrary::Load::There is no animator controller named "
                              "\"../scenes/Start\".",
                              LogLevel::Error));
}

TEST_F(AnimatorTest, AnInstantTransitionNeedsAConditionOrAnExitTime) {
    // Without a condition or an exit time the transition would be due the moment A is entered. The
    // states remain; only the transition goes.
    auto controller = AnimatorController::Parse(R"(<animatorController>
        <layer><state name="A"><transition to="B"/></state><state name="B"/></layer>
      </animatorController>)",
                                                "Loop");
    ASSERT_NE(controller, nullptr);
    EXPECT_TRUE(controller->layers[0].states[0].transitions.empty());
    EXPECT_TRUE(
        logs.Contains("AnimatorController::Parse::Loop: left out the transition \"A -> B\": it has neither a "
                      "condition nor an exit time.",
                      LogLevel::Error));
}

// The menu canvas as the menus drive it: the trigger "Open", later "Closed", and the canvas may go
// once the animator has been seen in "Closed" and then back in "Idle", outside transitions.
class MenuCanvasAnimator : public Testing::EngineTest {
protected:
    MenuCanvasAnimator() {
        Template::RegisterFromText(R"(<templates><template name="Canvas"><object name="Canvas">
            <component type="Engine.Animator">
              <field name="controller" value="Menu"/><field name="updateMode" value="UnscaledTime"/>
            </component></object></template></templates>)");
        canvas = Object::Instantiate(*Template::Find("Canvas"));
        animator = canvas->GetComponent<Animator>();
    }

    // Frames until the close protocol lets the canvas go; -1 when it never does within `limit`.
    int FramesUntilClosed(int limit) {
        // Idle is also the state before opening, so it counts only once Closed has been seen.
        bool seenClosed = false;
        for (int frame = 1; frame <= limit; ++frame) {
            Step();
            // During a blend the current state is still the old one, so such a frame settles
            // nothing.
            if (animator->IsInTransition(0)) continue;
            const AnimatorStateInfo state = animator->GetCurrentAnimatorStateInfo(0);
            if (!seenClosed)
                seenClosed = state.IsName("Closed");
            else if (state.IsName("Idle"))
                return frame;
        }
        return -1;
    }

    GameObject* canvas;
    Animator* animator;
};

TEST_F(MenuCanvasAnimator, OpensThenPlaysClosedBackToIdleEvenWhileTheGameIsPaused) {
    ASSERT_NE(animator, nullptr);
    EXPECT_EQ(animator->updateMode, AnimatorUpdateMode::UnscaledTime);
    Step();
    EXPECT_EQ(animator->GetCurrentAnimatorStateInfo(0).name, "Idle");
    animator->SetTrigger("Open");
    Step();
    EXPECT_EQ(animator->GetCurrentAnimatorStateInfo(0).name, "Open");
    Step(60);
    EXPECT_EQ(animator->GetCurrentAnimatorStateInfo(0).name, "Open");
    // Stops game time but not this animator, which runs on unscaled time.
    Time::SetTimeScale(0.f);
    animator->SetTrigger("Closed");
    const int frames = FramesUntilClosed(120);
    EXPECT_GE(frames, 15); // the 0.25 s "Closed" plays out first
    EXPECT_LE(frames, 17);
    // Each trigger must be used up by its transition; one left set could open or close the canvas
    // again.
    EXPECT_FALSE(animator->GetBool("Open"));
    EXPECT_FALSE(animator->GetBool("Closed"));
}

TEST_F(MenuCanvasAnimator, OpeningAndClosingInOneFrameStillPlaysClosed) {
    Step();
    animator->SetTrigger("Open");
    // Both triggers are set before an update. Opening must use up only its own, so that Closed
    // waits for its turn; were it lost, the result would be -1.
    animator->SetTrigger("Closed");
    EXPECT_GT(FramesUntilClosed(120), 0);
}

TEST_F(MenuCanvasAnimator, ReopeningWhileClosingGoesBackToOpen) {
    animator->SetTrigger("Open");
    Step();
    animator->SetTrigger("Closed");
    // Five frames are fewer than Closed needs to play out, so Open is asked for while it still
    // runs.
    Step(5);
    EXPECT_EQ(animator->GetCurrentAnimatorStateInfo(0).name, "Closed");
    animator->SetTrigger("Open");
    Step();
    EXPECT_EQ(animator->GetCurrentAnimatorStateInfo(0).name, "Open");
}

TEST_F(MenuCanvasAnimator, InGameTimeAPausedCanvasStaysInClosed) {
    // With time scale 0 the trigger still leads into Closed, but no time passes there, so its end
    // and the return to Idle are never reached.
    animator->updateMode = AnimatorUpdateMode::Normal;
    animator->SetTrigger("Open");
    Step();
    Time::SetTimeScale(0.f);
    animator->SetTrigger("Closed");
    EXPECT_EQ(FramesUntilClosed(120), -1);
    EXPECT_EQ(animator->GetCurrentAnimatorStateInfo(0).name, "Closed");
}

} // namespace
