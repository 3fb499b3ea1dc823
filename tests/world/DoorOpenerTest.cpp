/*
 * Checks how close a door must be for a walking character to open it. Each case builds a door
 * ahead of a walker at the origin, runs one frame and reads the door's open flag.
 */
#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "support/EngineTest.h"
#include "world/NPCDoorOpener.h"
#include "world/OpenableDoor.h"

namespace {

using namespace Engine;

class DoorOpenerTest : public Testing::EngineTest {};

TEST_F(DoorOpenerTest, OnlyADoorWithinReachInFrontIsOpened) {
    struct Case {
        float ahead;
        bool opens;
    };
    for (const Case c : {Case{0.9f, true}, Case{1.1f, false}}) {
        // The door's panel is a child of the object that holds the door component.
        GameObject* door = GameObject::Create("Door");
        door->AddComponent<Animator>()->SetControllerName("Door");
        auto* hinge = door->AddComponent<Velmora::OpenableDoor>();
        GameObject* panel = GameObject::Create("Panel", &door->transform());
        // The panel is 0.1 deep, so half of that is added to put its near face at `ahead`: 0.9
        // gives a centre at 0.95.
        panel->transform().SetPosition({0, 0, c.ahead + 0.05f});
        panel->transform().localScale = {1, 2, 0.1f};
        panel->AddComponent<BoxCollider>();
        GameObject* walker = GameObject::Create("Walker");
        walker->AddComponent<Velmora::NPCDoorOpener>();
        Step();
        EXPECT_EQ(hinge->open, c.opens) << c.ahead;
        // Both go at once, so the next case's walker cannot meet this door.
        Object::DestroyImmediate(walker);
        Object::DestroyImmediate(door);
    }
}

} // namespace
