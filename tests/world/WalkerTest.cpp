#include "core/Globals.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/navigation/NavMesh.h"
#include "engine/navigation/NavMeshAgent.h"
#include "scenario/Scenario.h"
#include "support/EngineTest.h"
#include "support/NavGeometry.h"
#include "world/Conversationalist.h"
#include "world/Walker.h"

#include <gmock/gmock.h>
#include <glm/geometric.hpp>

#include <string>
#include <vector>

using namespace Engine;
using Velmora::Conversationalist;
using Velmora::Walker;
using Velmora::WalkerDestination;

namespace WalkerTesting {

// Hears "WalkerArrived" from the walks it asked for.
class ArrivalListener : public Behaviour {
public:
    int arrivals = 0;
    void WalkerArrived(Object*) { ++arrivals; }
};

} // namespace WalkerTesting

ENGINE_REGISTER_TYPE(WalkerTesting::ArrivalListener, Engine::Behaviour, "Testing.ArrivalListener") {
    type.Method("WalkerArrived", &WalkerTesting::ArrivalListener::WalkerArrived);
}

namespace {

using WalkerTesting::ArrivalListener;

class WalkerTest : public Testing::EngineTest {
protected:
    WalkerTest() {
        // A 10 m room with a 1.6 m block north-east of its middle.
        NavMeshSources room;
        Testing::AddFloor(room.walkable, -5, -5, 5, 5);
        Testing::AddBox(room.solids, {2, 1, 2}, {1.6f, 2, 1.6f});
        EXPECT_EQ(NavMesh::Load("Room", room), "");
        Velmora::Globals::scenario = GameObject::Create("Scenario")->AddComponent<Velmora::Scenario>();
        listener = GameObject::Create("Requester")->AddComponent<ArrivalListener>();
    }

    Walker* Character(const std::string& id, const Vector3& at) {
        GameObject* body = GameObject::Create(id + " body");
        body->transform().SetPosition(at);
        body->AddComponent<NavMeshAgent>();
        auto* character = body->AddComponent<Conversationalist>();
        character->id = character->npcID = id;
        return body->AddComponent<Walker>();
    }

    static bool Fired(const std::string& id) { return Velmora::Scenario::usedEvents.contains(id); }
    int LinesWith(const std::string& text) const {
        int count = 0;
        for (const LogLine& line : logs.Lines()) count += line.text.find(text) != std::string::npos;
        return count;
    }

    ArrivalListener* listener = nullptr;
};

TEST_F(WalkerTest, ArrivalNamesWhatWasReachedAndTellsTheRequester) {
    GameObject* avatar = GameObject::Create("PlayerAvatar(Clone)");
    avatar->transform().SetPosition({-3, 0, 3});
    Walker* doctor = Character("doctor", {-3, 0, -3});
    GameObject* counter = GameObject::Create("Counter Waypoint");
    counter->transform().SetPosition({0, 0, 3});

    struct Case {
        const char* what;
        Transform* target;
        std::string event;
    };
    const std::vector<Case> cases = {
        {"a waypoint", &counter->transform(), "nurse.arrived.counter waypoint"},
        {"the player's avatar", &avatar->transform(), "nurse.arrived.player"},
        {"another character", &doctor->transform(), "nurse.arrived.doctor"},
    };
    for (const Case& c : cases) {
        Walker* nurse = Character("nurse", {0, 0, -3});
        Step();
        const int before = listener->arrivals;
        ASSERT_TRUE(nurse->SetTarget(c.target, listener)) << c.what;
        Step(60 * 8);
        EXPECT_TRUE(Fired(c.event)) << c.what;
        EXPECT_EQ(listener->arrivals, before + 1) << c.what;
        EXPECT_LT(glm::distance(nurse->transform().position(), c.target->position()), 1.2f) << c.what;
        Object::DestroyImmediate(&nurse->gameObject());
    }

    // A custom point: the marker's name, and the point itself. Go() drops the requester.
    Walker* nurse = Character("nurse", {0, 0, -3});
    WalkerDestination custom = WalkerDestination::CreateDefaultInstance();
    custom.SetXYZ(2, 0, -1);
    nurse->SetWalkerDestination(custom);
    Step();
    ASSERT_TRUE(nurse->SetTarget(&nurse->walkerDestination.GetWaypoint()->transform(), listener));
    nurse->Go();
    const int before = listener->arrivals;
    Step(60 * 8);
    EXPECT_TRUE(Fired("nurse.arrived.custom destination waypoint"));
    EXPECT_TRUE(Fired("nurse.arrived.2.0,0.0,-1.0"));
    EXPECT_EQ(listener->arrivals, before);
}

TEST_F(WalkerTest, GivingUpEndsTheWalkAsAnArrivalDoes) {
    Walker* slow = Character("slow", {-4, 0, -4});
    Walker* late = Character("late", {-4, 0, 0});
    slow->SetMaxSpeed(0.1f); // 0.3 m per progress period, short of the 0.6 m it must make
    late->maxTime = 2;
    Step();
    ASSERT_TRUE(slow->SetTarget({4, 0, -4}, listener));
    ASSERT_TRUE(late->SetTarget({4, 0, 0}, listener));
    Step(60 * 2 + 30);
    EXPECT_TRUE(late->targetReached);
    EXPECT_TRUE(Fired("late.arrived.(4.0, 0.0, 0.0)"));
    EXPECT_EQ(LinesWith("Giving up now."), 1);
    EXPECT_FALSE(slow->targetReached);
    Step(60);
    EXPECT_TRUE(slow->targetReached);
    EXPECT_TRUE(Fired("slow.arrived.(4.0, 0.0, -4.0)"));
    EXPECT_EQ(LinesWith("slow body Not getting any closer. Giving up."), 1);
    EXPECT_EQ(listener->arrivals, 2);
    EXPECT_EQ(slow->target, Vector3(0.f)) << "a point walk ends idle";
}

TEST_F(WalkerTest, AFollowedObjectThatCannotBeReachedIsGivenUpAfterBoundedAttempts) {
    // The block's middle: the nearest walkable point stays farther than both ranges.
    GameObject* crate = GameObject::Create("Crate");
    crate->transform().SetPosition({2, 0, 2});
    Walker* nurse = Character("nurse", {-3, 0, -3});
    Step();
    nurse->walkerDestination.targetRange = 0.5f;
    nurse->walkerDestination.nearbyRange = 0.8f;
    ASSERT_TRUE(nurse->SetTarget(&crate->transform(), listener));
    Step(60 * 60);
    EXPECT_EQ(LinesWith("Not getting any closer"), Walker::maxFollowAttempts);
    EXPECT_EQ(LinesWith("stops following it"), 1);
    EXPECT_FALSE(nurse->transformTarget);
    EXPECT_TRUE(nurse->targetReached);
    EXPECT_EQ(listener->arrivals, 1) << "the requester heard the first end only";
}

TEST_F(WalkerTest, ANewWalkKeepsAPendingDespawn) {
    Walker* passerBy = Character("passer", {-4, 0, -4});
    Step();
    passerBy->DespawnIn(2);
    ASSERT_TRUE(passerBy->SetTarget({4, 0, -4}, nullptr));
    passerBy->Go();
    const Ref<GameObject> body(&passerBy->gameObject());
    Step(60);
    ASSERT_TRUE(body);
    EXPECT_TRUE(passerBy->despawning);
    Step(70);
    EXPECT_FALSE(body) << "the despawn went ahead";
}

TEST_F(WalkerTest, APedestrianTellsItsRequesterBeforeItGoes) {
    Walker* passerBy = Character("passer", {-4, 0, -4});
    passerBy->disappearOnArrival = true;
    const Ref<GameObject> body(&passerBy->gameObject());
    Step();
    ASSERT_TRUE(passerBy->SetTarget({-2, 0, -4}, listener));
    Step(60 * 4);
    EXPECT_EQ(listener->arrivals, 1);
    EXPECT_FALSE(body);
    EXPECT_TRUE(Fired("passer.arrived.(-2.0, 0.0, -4.0)"));
}

TEST_F(WalkerTest, AnOriginTargetIsNoTarget) {
    Walker* nurse = Character("nurse", {-2, 0, 2});
    Step();
    nurse->target = Vector3(0.f);
    nurse->Go(listener);
    Step(60 * 5);
    EXPECT_EQ(listener->arrivals, 0);
    EXPECT_LT(glm::distance(nurse->transform().position(), Vector3(-2, 0, 2)), 0.1f);
}

} // namespace
