/*
 * Tests coroutines, delayed calls by name, random numbers and the real-time clock. The coroutine
 * functions append to a list as they pass each stage, and Step moves time on, so the list shows in
 * which frame a wait ended. A coroutine belongs to the component that started it and ends with
 * that component's object. Delays follow scaled game time unless the real-time wait is used, and
 * that one reads the clock installed in the world.
 */
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "support/EngineTest.h"
#include "support/Probe.h"

#include <gmock/gmock.h>

#include <chrono>

using namespace Engine;
using Testing::Probe;
using ::testing::ElementsAre;

namespace {

class Routines : public Testing::EngineTest {
protected:
    std::vector<std::string> steps;

    // The list is passed by reference and lives in the fixture, so it remains valid each time the
    // coroutine resumes.
    Routine Waiting(std::vector<std::string>& out, float seconds) {
        out.push_back("begin");
        co_await WaitForSeconds(seconds);
        out.push_back("after " + std::to_string(Time::frameCount()));
    }

    Routine Nested(std::vector<std::string>& out) {
        out.push_back("outer begin");
        co_await Waiting(out, 0.f);
        out.push_back("outer end");
    }

    Routine WaitingRealTime(std::vector<std::string>& out, float seconds) {
        co_await WaitForSecondsRealtime(seconds);
        out.push_back("after " + std::to_string(Time::frameCount()));
    }

    // Has no end of its own, so it suits tests in which something outside must stop it.
    Routine Forever(std::vector<std::string>& out) {
        for (;;) {
            out.push_back("tick");
            co_await NextFrame();
        }
    }
};

TEST_F(Routines, RunsAtOnceUntilTheFirstWaitAndNeverResumesBeforeTheNextFrame) {
    auto* probe = GameObject::Create("Thing")->AddComponent<Probe>();
    // Even a wait of zero seconds suspends, so the second entry cannot appear until a frame has
    // run.
    probe->StartCoroutine(Waiting(steps, 0.f));
    EXPECT_THAT(steps, ElementsAre("begin"));
    Step();
    EXPECT_THAT(steps, ElementsAre("begin", "after 1"));
}

TEST_F(Routines, ARoutineThatNeverWaitsEndsAtOnce) {
    auto* probe = GameObject::Create("Thing")->AddComponent<Probe>();
    struct Instant {
        static Routine Run(std::vector<std::string>& out) {
            out.push_back("ran");
            co_return;
        }
    };
    // The body finishes inside StartCoroutine, so the handle that comes back is already that of an
    // ended routine.
    Coroutine done = probe->StartCoroutine(Instant::Run(steps));
    EXPECT_FALSE(done.IsRunning());
    Step(2);
    EXPECT_THAT(steps, ElementsAre("ran"));
}

TEST_F(Routines, WaitForSecondsFollowsScaledGameTime) {
    auto* probe = GameObject::Create("Thing")->AddComponent<Probe>();
    Time::SetTimeScale(0.5f);
    probe->StartCoroutine(Waiting(steps, 1.f));
    Step(19, 0.1f); // 0.95 s of game time
    EXPECT_EQ(steps.size(), 1u);
    // Two more frames at half speed add 0.1 s, which makes 1.05 s and passes the 1 s wait.
    Step(2, 0.1f);
    EXPECT_EQ(steps.size(), 2u);
}

TEST_F(Routines, AwaitingARoutineResumesTheCallerWhenItEnds) {
    auto* probe = GameObject::Create("Thing")->AddComponent<Probe>();
    probe->StartCoroutine(Nested(steps));
    // Awaiting an inner routine starts it at once, so both opening entries exist before any frame.
    EXPECT_THAT(steps, ElementsAre("outer begin", "begin"));
    Step();
    // The outer routine resumes in the same frame in which the inner one ends, without losing a
    // frame in between.
    EXPECT_THAT(steps, ElementsAre("outer begin", "begin", "after 1", "outer end"));
}

TEST_F(Routines, KeepRunningWhileDisabledAndEndWhenTheObjectIsDeactivatedOrDestroyed) {
    auto* object = GameObject::Create("Thing");
    auto* probe = object->AddComponent<Probe>();
    probe->StartCoroutine(Forever(steps));
    probe->SetEnabled(false);
    Step();
    // One tick came from the start and one from the frame after the component was disabled.
    EXPECT_EQ(steps.size(), 2u) << "a disabled component's routine goes on";
    object->SetActive(false);
    // Reactivating the object does not revive the routine; it would have to be started again.
    object->SetActive(true);
    Step(3);
    EXPECT_EQ(steps.size(), 2u) << "deactivation ended it for good";

    auto* other = GameObject::Create("Other")->AddComponent<Probe>();
    Coroutine running = other->StartCoroutine(Forever(steps));
    EXPECT_TRUE(running.IsRunning());
    Object::DestroyImmediate(&other->gameObject());
    // The handle can still be asked after the component that ran the routine has been destroyed.
    EXPECT_FALSE(running.IsRunning());
}

TEST_F(Routines, StartingOnAnInactiveObjectIsALoggedNoOp) {
    auto* object = GameObject::Create("Sleeping");
    auto* probe = object->AddComponent<Probe>();
    object->SetActive(false);
    // Calling Forever only creates the routine. Its body has not run, so refusing to start it
    // leaves steps empty.
    Coroutine none = probe->StartCoroutine(Forever(steps));
    EXPECT_FALSE(none);
    EXPECT_TRUE(steps.empty());
    EXPECT_TRUE(logs.Contains("Coroutine couldn't be started because the game object 'Sleeping' is inactive!"));
}

TEST_F(Routines, StopCoroutineAndWaitingForAStartedRoutine) {
    auto* probe = GameObject::Create("Thing")->AddComponent<Probe>();
    Coroutine ticking = probe->StartCoroutine(Forever(steps));
    struct Waiter {
        // Both values come in as parameters, which a coroutine keeps in its own frame. Captures of
        // a temporary lambda would be gone after the first suspension.
        static Routine Run(Coroutine awaited, std::vector<std::string>& out) {
            co_await awaited;
            out.push_back("awaited ended");
        }
    };
    probe->StartCoroutine(Waiter::Run(ticking, steps));
    Step();
    // Stopping counts as ending, so the waiter goes on in a later frame instead of hanging. The
    // two ticks come from the start and the single frame before this.
    probe->StopCoroutine(ticking);
    Step(2);
    EXPECT_THAT(steps, ElementsAre("tick", "tick", "awaited ended"));
}

TEST_F(Routines, EndOfFrameAndFixedStepWaits) {
    auto* probe = GameObject::Create("Thing")->AddComponent<Probe>();
    struct Sequence {
        static Routine Run(std::vector<std::string>& out) {
            co_await EndOfFrame();
            out.push_back("end of frame " + std::to_string(Time::frameCount()));
            co_await FixedStep();
            out.push_back("fixed step " + std::to_string(Time::frameCount()));
            int polls = 0;
            // polls is a local in the coroutine frame, so the reference holds across suspensions.
            // The condition is tested once in each of frames 4, 5 and 6 and holds at the third
            // test.
            co_await WaitUntil([&polls] { return ++polls == 3; });
            out.push_back("until " + std::to_string(Time::frameCount()));
        }
    };
    // Uses up frame 1, so the routine starts between frames and its end-of-frame wait finishes in
    // frame 2.
    Step();
    probe->StartCoroutine(Sequence::Run(steps));
    Step(1, 0.02f);
    Step(4, 0.02f);
    EXPECT_THAT(steps, ElementsAre("end of frame 2", "fixed step 3", "until 6"));
}

TEST_F(Routines, ConditionsThatOwnStateKeepItUntilTheyHold) {
    auto* probe = GameObject::Create("Thing")->AddComponent<Probe>();
    struct Owning {
        static Routine Run(std::shared_ptr<int> counter, std::vector<std::string>& out) {
            auto reached = [counter] { return ++*counter >= 3; };
            // WaitUntil holds its own copy of the condition only while waiting. That copy is gone
            // when the next line runs, so it does not add a fourth owner.
            co_await WaitUntil(reached);
            out.push_back("reached with " + std::to_string(counter.use_count()) + " owners");
        }
    };
    auto counter = std::make_shared<int>(0);
    probe->StartCoroutine(Owning::Run(counter, steps));
    Step(5);
    EXPECT_THAT(steps, ElementsAre("reached with 3 owners")) << "the test, the parameter and the named condition";
}

TEST_F(Routines, InvokeCallsARegisteredMethodByNameAndCanBeCancelled) {
    auto* probe = GameObject::Create("Thing")->AddComponent<Probe>();
    Probe::journal().clear();
    probe->InvokeRepeating("Ping", 0.5f, 0.5f);
    EXPECT_TRUE(probe->IsInvoking("Ping"));
    // Eleven frames make 1.1 s, which covers the calls due at 0.5 s and 1.0 s but not the one at
    // 1.5 s.
    Step(11, 0.1f);
    probe->CancelInvoke("Ping");
    EXPECT_FALSE(probe->IsInvoking("Ping"));
    // Another second passes, in which two more calls would have come due had the cancel not
    // worked.
    Step(10, 0.1f);
    auto pings = std::count(Probe::journal().begin(), Probe::journal().end(), "probe.Ping");
    EXPECT_EQ(pings, 2);
    probe->Invoke("NoSuchMethod", 0.f);
    EXPECT_TRUE(logs.Contains("Trying to Invoke method: Testing.Probe.NoSuchMethod couldn't be called."));
}

TEST_F(Routines, RandomSourceRepeatsForASeed) {
    Random::Seed(42);
    std::vector<int> first;
    for (int i = 0; i < 5; ++i) first.push_back(Random::Range(0, 100));
    Random::Seed(42);
    for (int i = 0; i < 5; ++i) EXPECT_EQ(Random::Range(0, 100), first[i]);
    for (int i = 0; i < 100; ++i) {
        const float f = Random::Range(2.f, 3.f);
        EXPECT_GE(f, 2.f);
        EXPECT_LE(f, 3.f);
        // The integer range leaves out its upper bound, so 7 must not appear, whereas the float
        // check above allows its upper bound.
        const int n = Random::Range(5, 7);
        EXPECT_TRUE(n == 5 || n == 6);
    }
    // An empty integer range returns its lower bound.
    EXPECT_EQ(Random::Range(4, 4), 4);
}

TEST_F(Routines, RealTimeIsTheWorldsRealClockWhateverTheFramesTake) {
    double now = 500;
    // The lambda reads now by reference, so the test moves the clock by hand. Real time counts
    // from the reading at installation, so 500 becomes 0.
    world->SetRealClock([&] { return now; });
    auto* probe = GameObject::Create("Thing")->AddComponent<Probe>();
    probe->StartCoroutine(WaitingRealTime(steps, 2.f));
    Step(600); // ten seconds of frames in no time at all
    EXPECT_TRUE(steps.empty());
    EXPECT_DOUBLE_EQ(Time::realtimeSinceStartup(), 0.0);
    now += 1.5;
    Step();
    EXPECT_DOUBLE_EQ(Time::realtimeSinceStartup(), 1.5);
    // The clock has now moved 2.0 s in total, just what the wait needs, and the frame count is 600
    // + 1 + 1 = 602.
    now += 0.5;
    Step();
    EXPECT_THAT(steps, ElementsAre("after 602"));
    EXPECT_GT(Time::unscaledTime(), 10.0); // game time went its own way

    // Without a clock of its own a world reads the machine's: never ahead of the time that passed.
    const auto start = std::chrono::steady_clock::now();
    // Real time carries on from the 2.0 s already counted instead of starting over, which is why
    // the check below subtracts 2.0.
    world->SetRealClock(nullptr);
    Step(600);
    const double passed = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    EXPECT_LE(Time::realtimeSinceStartup() - 2.0, passed);
}

} // namespace
