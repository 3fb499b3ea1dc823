#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "support/EngineTest.h"
#include "world/AutomaticSlidingDoor.h"
#include "world/DoorOpener.h"

using namespace Velmora;
using Engine::GameObject;

namespace {

class DoorTest : public Testing::EngineTest {};

TEST_F(DoorTest, ASlidingDoorOpensForCharactersNearbyAndNeedsAnAnimator) {
    GameObject* object = GameObject::Create("Shop Door");
    object->AddComponent<Engine::Animator>()->SetControllerName("SlidingDoor");
    auto* door = object->AddComponent<AutomaticSlidingDoor>();
    GameObject* person = GameObject::Create("Customer");
    person->transform().localPosition = {0, 0, 4};
    Step(3);
    EXPECT_FALSE(door->personNearby);
    person->tag = "NPC";
    person->transform().localPosition = {0, 0, 2};
    Step(3);
    EXPECT_TRUE(door->personNearby);
    EXPECT_TRUE(door->animator->GetBool("open"));
    person->transform().localPosition = {0, 0, 3};
    Step(3);
    EXPECT_FALSE(door->animator->GetBool("open"));

    auto* bare = GameObject::Create("Bare Door")->AddComponent<AutomaticSlidingDoor>();
    EXPECT_FALSE(bare->enabled());
    EXPECT_TRUE(logs.Contains(
        "AutomaticSlidingDoor::Awake::No animator found for the sliding door Bare Door; it will not open."));
}

TEST_F(DoorTest, AClickedDoorOpenerPlaysItsOpeningAndClosingStates) {
    GameObject* object = GameObject::Create("Cupboard");
    auto* animator = object->AddComponent<Engine::Animator>();
    animator->SetControllerName("Door");
    auto* opener = object->AddComponent<DoorOpener>();
    opener->OpenOtherWay = true;
    Step();
    opener->Click();
    Step();
    EXPECT_TRUE(opener->open);
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("OpenDoor2"));
    opener->Click();
    Step();
    EXPECT_FALSE(opener->open);
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("CloseDoor2"));
    EXPECT_EQ(logs.Count("Clicked"), 2);
}

} // namespace
