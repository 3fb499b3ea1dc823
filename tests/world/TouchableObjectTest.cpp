/*
 * Checks that highlighting a TouchableObject sends the Reacher on the player's avatar towards it,
 * and that unhighlighting asks for the hand's return. The object finds the hand through the player
 * manager's avatar, so the fixture creates both first.
 */
#include "world/TouchableObject.h"

#include "core/Globals.h"
#include "engine/core/GameObject.h"
#include "support/EngineTest.h"
#include "world/PlayerManager.h"
#include "world/Reacher.h"

namespace {

using Velmora::TouchableObject;

class TouchableObjectTest : public Testing::EngineTest {
protected:
    TouchableObjectTest() {
        auto* player = Engine::GameObject::Create("Managers")->AddComponent<Velmora::PlayerManager>();
        // The avatar starts without a Reacher; the test that needs a hand adds one itself, and the
        // other relies on its absence.
        player->avatar = Engine::GameObject::Create("Player");
    }

    static TouchableObject* Make(const char* objectName) {
        auto* object = Engine::GameObject::Create(objectName)->AddComponent<TouchableObject>();
        object->objectName = objectName;
        return object;
    }
};

TEST_F(TouchableObjectTest, TheHandReachesForTheObjectWhileItIsHighlighted) {
    auto* reacher = Velmora::Globals::playerManager->avatar->AddComponent<Velmora::Reacher>();
    TouchableObject* phone = Make("phone");
    ASSERT_EQ(phone->interactPoints.size(), 1u) << "its own transform when none are set";
    phone->highlight();
    EXPECT_TRUE(phone->isSelected);
    EXPECT_EQ(reacher->requester.Get(), phone);
    EXPECT_EQ(reacher->target.Get(), &phone->transform());
    phone->unhighlight();
    EXPECT_TRUE(reacher->resetTarget);

    // Without reaching on highlight the hand stays where it is.
    TouchableObject* chart = Make("chart");
    chart->reachOnHighlight = false;
    chart->highlight();
    // The phone is still the last requester, which shows that highlighting the chart sent no
    // request.
    EXPECT_EQ(reacher->requester.Get(), phone);
}

TEST_F(TouchableObjectTest, WithoutAHandReacherTheHighlightStillWorks) {
    TouchableObject* phone = Make("phone");
    phone->highlight();
    // A missing hand is logged but does not stop the selection.
    EXPECT_TRUE(phone->isSelected);
    EXPECT_TRUE(logs.Contains("TouchableObject::StartTouching:: Can't reach out and touch phone. No HandReacher "
                              "component on player avatar."));
}

} // namespace
