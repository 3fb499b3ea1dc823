/*
 * Checks when a hint under an interactive object turns itself off: the tests set its mode, call
 * TurnOn and let time pass with Step. The hint starts inactive, so only TurnOn can make it appear.
 */
#include "ui/TutorialMessage.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "support/EngineTest.h"

using namespace Velmora;
using Engine::GameObject;

namespace {

class TutorialMessageTest : public Testing::EngineTest {
protected:
    TutorialMessageTest() {
        interactive = GameObject::Create("Stethoscope");
        hint = GameObject::Create("Hint", &interactive->transform())->AddComponent<TutorialMessage>();
        hint->gameObject().SetActive(false);
        Step();
    }

    GameObject* interactive = nullptr;
    TutorialMessage* hint = nullptr;
};

TEST_F(TutorialMessageTest, ATimedHintGoesAwayAfterItsTimeAndAClickHintStays) {
    hint->mode = TutorialMessage::DisappearMode::onTimer;
    hint->TurnOn();
    EXPECT_TRUE(hint->gameObject().activeSelf());
    // 9.9 s pass here and 10.1 s by the end of the second Step, which brackets a display time of
    // about 10 s.
    Step(99, 0.1f);
    EXPECT_TRUE(hint->gameObject().activeSelf());
    Step(2, 0.1f);
    EXPECT_FALSE(hint->gameObject().activeSelf());

    hint->mode = TutorialMessage::DisappearMode::onClick;
    hint->TurnOn();
    Step(300, 0.1f);
    EXPECT_TRUE(hint->gameObject().activeSelf());
    hint->TurnOff();
    EXPECT_FALSE(hint->gameObject().activeSelf());
}

TEST_F(TutorialMessageTest, TurningOnUnderAnInactiveObjectShowsNothingAndSchedulesNothing) {
    hint->mode = TutorialMessage::DisappearMode::onTimer;
    interactive->SetActive(false);
    hint->TurnOn();
    EXPECT_FALSE(hint->gameObject().activeInHierarchy());
    EXPECT_FALSE(logs.Contains("Coroutine couldn't be started"));
    // TurnOn has set the hint's own active flag although its parent kept it hidden. After 15 s,
    // well past the timed period, the flag is still set, so no timer was started or kept for
    // later.
    interactive->SetActive(true);
    Step(150, 0.1f);
    EXPECT_TRUE(hint->gameObject().activeSelf()) << "no turn-off was scheduled";
}

} // namespace
