/*
 * Starts delayed callbacks as coroutines on a probe object and steps game time by hand to see when
 * they fire. The callbacks append to a list or record a menu pointer, so the tests can check
 * order, count and argument together.
 */
#include "core/DelayedActions.h"

#include "engine/core/GameObject.h"
#include "support/EngineTest.h"
#include "support/Probe.h"
#include "ui/Menu.h"

#include <gmock/gmock.h>

#include <string>
#include <vector>

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using Testing::Probe;
using Velmora::Helpers::DelayedActions;

namespace {

class DelayedActionsTest : public Testing::EngineTest {
protected:
    Probe* runner = Engine::GameObject::Create("Runner")->AddComponent<Probe>();
    std::vector<std::string> calls;
};

TEST_F(DelayedActionsTest, ZeroDelayCallsOnTheNextFrameAndOnlyOnce) {
    runner->StartCoroutine(DelayedActions::Void(0.f, [this] { calls.push_back("void"); }));
    EXPECT_THAT(calls, IsEmpty());
    Step();
    EXPECT_THAT(calls, ElementsAre("void"));
    Step(3);
    EXPECT_THAT(calls, ElementsAre("void"));
}

// The delays lie midway between the 0.1 s steps, so rounding in the summed time can't move a call
// to another step. The 0.25 s call is still waiting at 0.2 and has run at 0.3, hence the first 1
// at the third count.
TEST_F(DelayedActionsTest, EachVariantWaitsItsDelayAndPassesTheCapturedValue) {
    runner->StartCoroutine(DelayedActions::Bool(
        0.25f, [this](bool b) { calls.push_back(b ? "true" : "false"); }, true));
    runner->StartCoroutine(DelayedActions::String(
        0.45f, [this](std::string s) { calls.push_back(s); }, "text"));
    runner->StartCoroutine(DelayedActions::Int(
        0.65f, [this](int i) { calls.push_back(std::to_string(i)); }, -7));
    runner->StartCoroutine(DelayedActions::Float(
        0.85f, [this](float f) { calls.push_back(std::to_string(f)); }, 1.5f));
    runner->StartCoroutine(DelayedActions::VoidF(1.05f, [this] {
        calls.push_back("voidF");
        // VoidF takes a callback with a result; nothing hands that result on, so only the push
        // shows that it ran.
        return std::string("discarded");
    }));

    std::vector<std::size_t> countAfterEachStep;
    for (int i = 0; i < 12; ++i) {
        Step(1, 0.1f);
        countAfterEachStep.push_back(calls.size());
    }
    EXPECT_THAT(calls, ElementsAre("true", "text", "-7", "1.500000", "voidF"));
    EXPECT_THAT(countAfterEachStep, ElementsAre(0, 0, 1, 1, 2, 2, 3, 3, 4, 4, 5, 5));
}

// Deactivation ends the coroutine instead of pausing it: a full second passes after the object is
// active again, twice the delay, and still nothing is called.
TEST_F(DelayedActionsTest, DeactivatingTheOwnerDropsTheCall) {
    runner->StartCoroutine(DelayedActions::Void(0.5f, [this] { calls.push_back("void"); }));
    Step(1, 0.1f);
    runner->gameObject().SetActive(false);
    Step(2, 0.5f);
    runner->gameObject().SetActive(true);
    Step(2, 0.5f);
    EXPECT_THAT(calls, IsEmpty());
}

TEST_F(DelayedActionsTest, AMenuDestroyedDuringTheDelayArrivesAsNull) {
    auto* kept = Engine::GameObject::Create("Kept")->AddComponent<Velmora::Menu>();
    auto* lost = Engine::GameObject::Create("Lost")->AddComponent<Velmora::Menu>();
    std::vector<Velmora::Menu*> received;
    auto record = [&received](Velmora::Menu* menu) { received.push_back(menu); };
    runner->StartCoroutine(DelayedActions::Menu(0.f, record, kept));
    runner->StartCoroutine(DelayedActions::Menu(0.f, record, lost));
    // Destroyed after both coroutines took their menu but before the frame that calls back. The
    // callback still runs, with null in place of the lost menu, so receivers must check for it.
    Engine::Object::DestroyImmediate(&lost->gameObject());
    Step();
    EXPECT_THAT(received, ElementsAre(kept, nullptr));
}

} // namespace
