/*
 * Walks characters over a small nav mesh in simulated time and checks how each walk ends: which
 * event is recorded, whether the requester is told and where the body stands. The base fixture
 * builds the room, the scenario and the listener, and Character assembles a body. A typical test
 * then steps once, sets a target, steps for a stretch of game time and reads the walker's fields,
 * the log and the scenario's used events. Sixty default steps make about one second. Derived
 * fixtures add patrols over queued waypoints and a camera whose taps steer the player's walker.
 */
#include "core/Globals.h"
#include "engine/core/Camera.h"
#include "engine/model/LineRenderer.h"
#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/navigation/NavMesh.h"
#include "engine/navigation/NavMeshAgent.h"
#include "scenario/Scenario.h"
#include "support/EngineTest.h"
#include "support/NavGeometry.h"
#include "world/Conversationalist.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Scene.h"
#include "engine/core/Template.h"
#include "world/PlayerWalker.h"
#include "world/QueuedWalker.h"
#include "world/Walker.h"
#include "world/AttackableEntity.h"
#include "world/PatientWalker.h"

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
    // Grows for the whole test and is not reset between walks, so a test with several walks
    // compares against a count taken beforehand.
    int arrivals = 0;
    void WalkerArrived(Object*) { ++arrivals; }
};

} // namespace WalkerTesting

ENGINE_REGISTER_TYPE(WalkerTesting::ArrivalListener, Engine::Behaviour, "Testing.ArrivalListener") {
    // The string must match the message name the walks report with; the method is bound to that
    // name here, not found through a C++ interface.
    type.Method("WalkerArrived", &WalkerTesting::ArrivalListener::WalkerArrived);
}

namespace {

using WalkerTesting::ArrivalListener;

// Each test gets a fresh room, scenario and listener, since gtest constructs the fixture anew for
// each test.
class WalkerTest : public Testing::EngineTest {
protected:
    // The checks in here are EXPECT, not ASSERT, because a fatal gtest assertion returns from its
    // function with a value expression that a constructor does not allow.
    WalkerTest() {
        // A 10 m room with a 1.6 m block north-east of its middle.
        NavMeshSources room;
        Testing::AddFloor(room.walkable, -5, -5, 5, 5);
        // Centre and size: the block covers 1.2 to 2.8 on both x and z, so the straight line from
        // (-4, -4) to (4, 4) runs into it while the western and southern parts of the room stay
        // open.
        Testing::AddBox(room.solids, {2, 1, 2}, {1.6f, 2, 1.6f});
        EXPECT_EQ(NavMesh::Load("Room", room), "");
        Velmora::Globals::scenario = GameObject::Create("Scenario")->AddComponent<Velmora::Scenario>();
        listener = GameObject::Create("Requester")->AddComponent<ArrivalListener>();
    }

    // Builds a body that can walk: agent and identity first, the walker last. The id becomes the
    // first part of event names ("nurse.arrived...") while log lines carry the object's name
    // ("slow body"), so expectations on events and on logs use different spellings. W picks the
    // walker class, such as QueuedWalker.
    template <typename W = Walker> W* Character(const std::string& id, const Vector3& at) {
        GameObject* body = GameObject::Create(id + " body");
        body->transform().SetPosition(at);
        body->AddComponent<NavMeshAgent>();
        auto* character = body->AddComponent<Conversationalist>();
        character->id = character->npcID = id;
        return body->AddComponent<W>();
    }

    // Looks in a static set on the scenario class, so it needs no scenario pointer and tells that
    // an event was used, not how often.
    static bool Fired(const std::string& id) { return Velmora::Scenario::usedEvents.contains(id); }
    // Counts matching lines, not matches: each comparison adds 0 or 1, so a line holding the text
    // twice still counts once.
    int LinesWith(const std::string& text) const {
        int count = 0;
        for (const LogLine& line : logs.Lines()) count += line.text.find(text) != std::string::npos;
        return count;
    }

    ArrivalListener* listener = nullptr;
};

TEST_F(WalkerTest, ArrivalNamesWhatWasReachedAndTellsTheRequester) {
    // The object's name does not appear in the expected event; reaching the avatar is reported as
    // plain "player".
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
    // The event's last part depends on what the target is: a plain object gives its name in lower
    // case, the avatar gives "player" and a character gives its id, not "doctor body".
    const std::vector<Case> cases = {
        {"a waypoint", &counter->transform(), "nurse.arrived.counter waypoint"},
        {"the player's avatar", &avatar->transform(), "nurse.arrived.player"},
        {"another character", &doctor->transform(), "nurse.arrived.doctor"},
    };
    for (const Case& c : cases) {
        // Each case starts a new nurse from the same spot, so the walks are 6 m, about 6.7 m and 3
        // m long and do not depend on where the last one ended.
        Walker* nurse = Character("nurse", {0, 0, -3});
        Step();
        const int before = listener->arrivals;
        ASSERT_TRUE(nurse->SetTarget(c.target, listener)) << c.what;
        Step(60 * 8);
        EXPECT_TRUE(Fired(c.event)) << c.what;
        EXPECT_EQ(listener->arrivals, before + 1) << c.what;
        // The walker stops within a range of its target rather than on it, hence the wide
        // tolerance.
        EXPECT_LT(glm::distance(nurse->transform().position(), c.target->position()), 1.2f) << c.what;
        // Removed at once, so that the next case does not have two characters with the id "nurse"
        // in the room.
        Object::DestroyImmediate(&nurse->gameObject());
    }

    // A custom point: the marker's name, and the point itself. Go() drops the requester.
    Walker* nurse = Character("nurse", {0, 0, -3});
    WalkerDestination custom = WalkerDestination::CreateDefaultInstance();
    custom.SetXYZ(2, 0, -1);
    // The walker takes the destination first; the marker used as the target below is then fetched
    // from the walker's own walkerDestination, not from the local one.
    nurse->SetWalkerDestination(custom);
    Step();
    // The listener is passed here so that the later count can show that Go() without an argument
    // cleared it.
    ASSERT_TRUE(nurse->SetTarget(&nurse->walkerDestination.GetWaypoint()->transform(), listener));
    nurse->Go();
    const int before = listener->arrivals;
    Step(60 * 8);
    EXPECT_TRUE(Fired("nurse.arrived.custom destination waypoint"));
    // One arrival fires both events. The point is written with one decimal and without brackets or
    // spaces, unlike the "(4.0, 0.0, 0.0)" form of a walk to a bare point.
    EXPECT_TRUE(Fired("nurse.arrived.2.0,0.0,-1.0"));
    EXPECT_EQ(listener->arrivals, before);
}

// Covers two separate limits: late runs out of its maxTime, and slow fails the check on progress
// made per period. Both still set targetReached, fire the arrival event and tell the requester.
TEST_F(WalkerTest, GivingUpEndsTheWalkAsAnArrivalDoes) {
    Walker* slow = Character("slow", {-4, 0, -4});
    Walker* late = Character("late", {-4, 0, 0});
    slow->SetMaxSpeed(0.1f); // 0.3 m per progress period, short of the 0.6 m it must make
    // Two seconds are too short for the 8 m ahead, so time ends this walk before distance can.
    late->maxTime = 2;
    Step();
    ASSERT_TRUE(slow->SetTarget({4, 0, -4}, listener));
    ASSERT_TRUE(late->SetTarget({4, 0, 0}, listener));
    // Stops at 2.5 s, between the two limits: after late's 2 s and before the end of slow's 3 s
    // progress period (0.3 m at 0.1 m/s).
    Step(60 * 2 + 30);
    EXPECT_TRUE(late->targetReached);
    EXPECT_TRUE(Fired("late.arrived.(4.0, 0.0, 0.0)"));
    // This text belongs to the time limit; the progress message ends in "Giving up." without
    // "now", so the two counts do not mix.
    EXPECT_EQ(LinesWith("Giving up now."), 1);
    EXPECT_FALSE(slow->targetReached);
    // Brings the total to 3.5 s, past slow's first progress check.
    Step(60);
    EXPECT_TRUE(slow->targetReached);
    EXPECT_TRUE(Fired("slow.arrived.(4.0, 0.0, -4.0)"));
    EXPECT_EQ(LinesWith("slow body Not getting any closer. Giving up."), 1);
    // One for each walker, although neither came near its point.
    EXPECT_EQ(listener->arrivals, 2);
    // The zero vector stands for having no target, so this shows that the finished walk was
    // cleared.
    EXPECT_EQ(slow->target, Vector3(0.f)) << "a point walk ends idle";
}

TEST_F(WalkerTest, AFollowedObjectThatCannotBeReachedIsGivenUpAfterBoundedAttempts) {
    // The block's middle: the nearest walkable point stays farther than both ranges.
    GameObject* crate = GameObject::Create("Crate");
    crate->transform().SetPosition({2, 0, 2});
    Walker* nurse = Character("nurse", {-3, 0, -3});
    Step();
    // The block's faces are 0.8 m from its middle, so with ranges of 0.5 and 0.8 no place the
    // nurse can stand on counts as reached or nearby. Larger ranges would let the walk succeed and
    // the test would no longer exercise the limit.
    nurse->walkerDestination.targetRange = 0.5f;
    nurse->walkerDestination.nearbyRange = 0.8f;
    ASSERT_TRUE(nurse->SetTarget(&crate->transform(), listener));
    // A full minute leaves time for each attempt to run through its own progress periods, and for
    // a further one to show up if the limit did not hold.
    Step(60 * 60);
    // Following an object retries after a failed approach, where a walk to a point ends at the
    // first. The log line comes once per attempt, so its count is the number of attempts.
    EXPECT_EQ(LinesWith("Not getting any closer"), Walker::maxFollowAttempts);
    EXPECT_EQ(LinesWith("stops following it"), 1);
    // Dropping the followed object is what ends the retries; the single "stops following it" line
    // marks that moment.
    EXPECT_FALSE(nurse->transformTarget);
    EXPECT_TRUE(nurse->targetReached);
    EXPECT_EQ(listener->arrivals, 1) << "the requester heard the first end only";
}

TEST_F(WalkerTest, ANewWalkKeepsAPendingDespawn) {
    Walker* passerBy = Character("passer", {-4, 0, -4});
    Step();
    // The delay is in seconds and starts before the walk is set up, so SetTarget and Go both run
    // while the despawn is pending.
    passerBy->DespawnIn(2);
    ASSERT_TRUE(passerBy->SetTarget({4, 0, -4}, nullptr));
    passerBy->Go();
    // A Ref turns false once its object is destroyed, which a raw pointer cannot show. passerBy
    // itself must not be touched after the second stretch of steps.
    const Ref<GameObject> body(&passerBy->gameObject());
    Step(60);
    ASSERT_TRUE(body);
    EXPECT_TRUE(passerBy->despawning);
    // 130 steps in all, about 2.17 s, just past the 2 s delay counted from DespawnIn. A delay
    // restarted by the new walk would also end near this point, but one cancelled by it would
    // leave the body alive.
    Step(70);
    EXPECT_FALSE(body) << "the despawn went ahead";
}

TEST_F(WalkerTest, APedestrianTellsItsRequesterBeforeItGoes) {
    Walker* passerBy = Character("passer", {-4, 0, -4});
    // Makes the walker remove its own body on arrival, so the order matters: the requester and the
    // event must be served before the body goes.
    passerBy->disappearOnArrival = true;
    const Ref<GameObject> body(&passerBy->gameObject());
    Step();
    ASSERT_TRUE(passerBy->SetTarget({-2, 0, -4}, listener));
    Step(60 * 4);
    // The count and the event are read from the listener and the scenario, which outlive the
    // walker.
    EXPECT_EQ(listener->arrivals, 1);
    EXPECT_FALSE(body);
    EXPECT_TRUE(Fired("passer.arrived.(-2.0, 0.0, -4.0)"));
}

// Vector3(0) doubles as "no target", so Go with it starts nothing and reports nothing. A
// destination exactly at the origin can't be told apart from an empty one through this field.
TEST_F(WalkerTest, AnOriginTargetIsNoTarget) {
    Walker* nurse = Character("nurse", {-2, 0, 2});
    Step();
    nurse->target = Vector3(0.f);
    nurse->Go(listener);
    Step(60 * 5);
    EXPECT_EQ(listener->arrivals, 0);
    // The nurse starts about 2.8 m from the origin, so five seconds of walking there would show
    // clearly.
    EXPECT_LT(glm::distance(nurse->transform().position(), Vector3(-2, 0, 2)), 0.1f);
}

class QueuedWalkerTest : public WalkerTest {
protected:
    // Lays out one object per point, in order, and hands back a guard that has been stepped once
    // but not told to go. An empty list is allowed and leaves the guard without waypoints.
    Velmora::QueuedWalker* Patrol(const std::vector<Vector3>& points) {
        auto* guard = Character<Velmora::QueuedWalker>("guard", {-4, 0, -4});
        for (const Vector3& p : points) {
            GameObject* waypoint = GameObject::Create("Patrol Waypoint");
            waypoint->transform().SetPosition(p);
            guard->queuedWaypoints.emplace_back(&waypoint->transform());
        }
        Step();
        return guard;
    }
    // Legs of 4 m, about 5.7 m and about 2.8 m from the guard's start, all clear of the block.
    const std::vector<Vector3> corners{{-4, 0, 0}, {0, 0, -4}, {-2, 0, -2}};
};

TEST_F(QueuedWalkerTest, APatrolWalksItsWaypointsInOrderAndLoops) {
    auto* guard = Patrol(corners);
    Step(60 * 3);
    EXPECT_EQ(guard->currentWaypoint, 0) << "a patrol waits for Go";
    EXPECT_LT(glm::distance(guard->transform().position(), Vector3(-4, 0, -4)), 0.1f);

    guard->Go();
    // Begins with the index right after Go, and the loop adds an entry when the index changes, so
    // standing at or walking to one waypoint adds nothing.
    std::vector<int> visited{guard->currentWaypoint};
    // Ends at five entries, enough to see the wrap from 2 back to 0, or after 30 s if the patrol
    // gets stuck.
    for (int frame = 0; frame < 60 * 30 && visited.size() < 5; ++frame) {
        Step();
        if (guard->currentWaypoint != visited.back()) visited.push_back(guard->currentWaypoint);
    }
    EXPECT_EQ(visited, (std::vector<int>{0, 1, 2, 0, 1}));
    EXPECT_FALSE(Fired("guard.arrived.(-4.0, 0.0, 0.0)")) << "a patrol fires no arrival events";
}

TEST_F(QueuedWalkerTest, WithoutLoopItStaysAtTheLastWaypoint) {
    auto* guard = Patrol(corners);
    // Must be set before the last waypoint is reached; looping is what a new guard does by itself,
    // as the test above relies on.
    guard->loop = false;
    guard->Go();
    Step(60 * 30);
    EXPECT_EQ(guard->currentWaypoint, 2);
    EXPECT_EQ(guard->target, Vector3(0.f));
    EXPECT_LT(glm::distance(guard->transform().position(), corners[2]), 1.2f);
    // Three lines for three waypoints, although there are just two moves from one waypoint to the
    // next.
    EXPECT_EQ(logs.Count("Proceeding to next waypoint."), 3);
}

TEST_F(QueuedWalkerTest, AWaypointWithoutAnimationHoldsForTheDefaultWait) {
    auto* guard = Patrol({{-4, 0, -2}, {2, 0, -2}});
    guard->animateOnArrival = true;
    guard->Go();
    // Runs up to the very step on which the guard locks, so the hold is timed from its start and
    // not from a guessed walking time.
    for (int frame = 0; frame < 60 * 10 && !guard->locked; ++frame) Step();
    ASSERT_TRUE(guard->locked) << "it reached the first waypoint";
    // 50 steps fall short of the one-second hold and the 20 after them bring it to 70, so the
    // change must come between about 0.83 s and 1.17 s.
    Step(50);
    EXPECT_EQ(guard->currentWaypoint, 0) << "still holding";
    Step(20);
    EXPECT_EQ(guard->currentWaypoint, 1) << "it moved on after about a second";
    Step(60 * 5);
    EXPECT_LT(glm::distance(guard->transform().position(), Vector3(2, 0, -2)), 1.2f);
}

TEST_F(QueuedWalkerTest, AMissingOrEmptyPatrolDoesNothing) {
    auto* idle = Patrol({});
    idle->Go();
    Step(60 * 4);
    EXPECT_LT(glm::distance(idle->transform().position(), Vector3(-4, 0, -4)), 0.1f);
    EXPECT_TRUE(logs.Contains("QueuedWalker::Waypoint:: guard body has no waypoint 0 to walk to"));
    // The second guard has the same id and body name, so the first is removed before it is made.
    Object::DestroyImmediate(&idle->gameObject());

    auto* gap = Patrol({{-4, 0, -2}});
    // A null entry passes for a waypoint in the list's size but not as a target: the index moves
    // on to 1, the log names it, and the guard stays where it is.
    gap->queuedWaypoints.emplace_back(nullptr);
    gap->Go();
    Step(60 * 6);
    EXPECT_EQ(gap->currentWaypoint, 1);
    EXPECT_TRUE(logs.Contains("QueuedWalker::Waypoint:: guard body has no waypoint 1 to walk to"));
    EXPECT_LT(glm::distance(gap->transform().position(), Vector3(-4, 0, -2)), 1.2f) << "it stays at the last it reached";
}

TEST_F(WalkerTest, PlayerTapWalksKeepOneMarkerEachAndClearItOnArrival) {
    // The walker's marker comes from a template looked up by name, so it has to be registered
    // before the first walk. The object inside is called "Aura", which is the name counted below.
    ASSERT_TRUE(Template::RegisterFromText(R"(<templates><template name="AuraModular"><object name="Aura"/></template></templates>)"));
    GameObject* avatar = GameObject::Create("PlayerAvatar");
    avatar->transform().SetPosition({-4, 0, -4});
    avatar->AddComponent<NavMeshAgent>();
    auto* walker = avatar->AddComponent<Velmora::PlayerWalker>();
    Step();
    // Counts root objects whose name starts with the prefix; rfind with position 0 can match only
    // at the start. Objects already marked for destruction are skipped, since they stay in the
    // scene until their removal is carried out.
    auto count = [](const std::string& prefix) {
        int found = 0;
        for (GameObject* root : SceneManager::GetActiveScene().GetRootGameObjects())
            found += root->name.rfind(prefix, 0) == 0 && !root->destroyPending();
        return found;
    };
    walker->walkTo({4, 0, -4});
    Step(30);
    // Redirects the player half a second into the first walk, so both markers already exist and a
    // second pair would be noticed.
    walker->walkTo({-4, 0, 3});
    Step();
    EXPECT_EQ(count("Aura"), 1) << "the tapped-spot marker moved";
    EXPECT_EQ(count("WalkerDestination Target"), 1) << "the walk's target marker is reused";
    Step(60 * 10);
    // The player is held to a closer stop than the 1.2 m used for other characters.
    EXPECT_LT(glm::distance(avatar->transform().position(), Vector3(-4, 0, 3)), 0.7f);
    EXPECT_FALSE(walker->enabled()) << "the walker rests between walks";
    EXPECT_EQ(count("Aura"), 0) << "the marker goes when the walk ends";
    EXPECT_FALSE(Fired("player.arrived.(-4.0, 0.0, 3.0)")) << "the player fires no arrival event";
}

TEST_F(WalkerTest, PlayerWalksLeaveATrailOfPathMarkersUntilTheyEnd) {
    ASSERT_TRUE(Template::RegisterFromText(
        R"(<templates><template name="PathParticle Sparks"><object name="Spark"/></template></templates>)"));
    GameObject* avatar = GameObject::Create("PlayerAvatar");
    avatar->transform().SetPosition({-4, 0, -4});
    avatar->AddComponent<NavMeshAgent>();
    auto* walker = avatar->AddComponent<Velmora::PlayerWalker>();
    Step();
    // Arguments are start, end, spacing and height. Markers fall at x = 0, 0.3, 0.6 and 0.9; the
    // next, at 1.2, would lie past the end at 1. The last one is therefore at (0.9, 0.2, 0).
    walker->DrawPathParticles({0, 0, 0}, {1, 0, 0}, 0.3f, 0.2f);
    ASSERT_EQ(walker->pathParticles.size(), 4u) << "one every 0.3 m, short of the end";
    EXPECT_LT(glm::distance(walker->pathParticles[3]->transform().position(), Vector3(0.9f, 0.2f, 0)), 1e-4f);
    // Start and end are the same, so there is no direction to lay markers along and the count
    // stays as it was.
    walker->DrawPathParticles({1, 0, 1}, {1, 0, 1}, 0.3f, 0.2f);
    EXPECT_EQ(walker->pathParticles.size(), 4u) << "nothing along no distance";

    walker->walkTo({4, 0, 4});
    // The path is not there the moment walkTo returns; a quarter of a second gives the agent time
    // to plan it.
    Step(15);
    ASSERT_FALSE(walker->pathParticles.empty()) << "the trail shows once the path is planned";
    const float spacing = glm::distance(walker->pathParticles[0]->transform().position(),
                                        walker->pathParticles[1]->transform().position());
    EXPECT_NEAR(spacing, 0.3f, 0.01f);
    // Copied because the walker empties its own list when the walk ends, and the markers have to
    // be followed beyond that.
    std::vector<Ref<GameObject>> trail = walker->pathParticles;
    Step(60 * 15);
    EXPECT_FALSE(walker->enabled());
    EXPECT_TRUE(walker->pathParticles.empty());
    // A marker may be gone already or still waiting for its removal; both count as cleared.
    for (const Ref<GameObject>& marker : trail) EXPECT_TRUE(!marker || marker->destroyPending());
}

TEST_F(WalkerTest, ThePlayersDebugLineFollowsTheWalkFromThePlayerAndHidesWhenItEnds) {
    // debugLine is set after the component is added but before the first Step, and the line is
    // present after that step. Setting it later is not covered here.
    const auto player = [](bool debugLine) {
        GameObject* avatar = GameObject::Create("PlayerAvatar");
        avatar->transform().SetPosition({-4, 0, -4});
        avatar->AddComponent<NavMeshAgent>();
        auto* walker = avatar->AddComponent<Velmora::PlayerWalker>();
        walker->debugLine = debugLine;
        return walker;
    };
    Velmora::PlayerWalker* plain = player(false);
    Velmora::PlayerWalker* walker = player(true);
    Step();
    EXPECT_EQ(plain->GetComponent<LineRenderer>(), nullptr) << "only the scene setting adds the line";
    LineRenderer* line = walker->line.Get();
    ASSERT_NE(line, nullptr);
    // The line exists from the start but stays hidden until there is a walk to draw.
    EXPECT_FALSE(line->enabled());
    EXPECT_EQ(line->startWidth, 0.1f);
    EXPECT_EQ(line->endWidth, 0.1f);

    // Around the block, so that the path has corners between its ends.
    walker->walkTo({4, 0, 4});
    Step(30);
    ASSERT_TRUE(line->enabled());
    // A reference into the agent's current path, so it is compared before any further step can
    // change the path.
    const std::vector<Vector3>& corners = walker->agent->path().corners;
    // A straight path has just its two ends; the third corner proves that the block was walked
    // around.
    ASSERT_GT(corners.size(), 2u);
    ASSERT_EQ(line->positions.size(), corners.size());
    // The path's first corner is where the walk was planned from, which the player has left by
    // now. The line replaces that point with the present position and copies the rest, so the loop
    // below starts at 1.
    EXPECT_EQ(line->positions.front(), walker->transform().position()) << "the line starts where the player is now";
    for (std::size_t i = 1; i < corners.size(); ++i) EXPECT_EQ(line->positions[i], corners[i]) << i;

    Step(60 * 15);
    EXPECT_FALSE(walker->enabled());
    EXPECT_FALSE(line->enabled()) << "the line goes when the walk ends";
}

// Taps seen by the player's camera over a floor with a wall on it, 3 m ahead.
class PlayerTapTest : public WalkerTest {
protected:
    // Adds colliders for the taps to hit, which the nav mesh does not supply, and ends with a Step
    // so that the components have run once before the first tap.
    PlayerTapTest() {
        GameObject* floor = GameObject::Create("Floor");
        // The wall gets no such tag, which is what sets the two surfaces apart in the tap test.
        floor->tag = "Floor";
        // Half the 0.1 m thickness below zero, so the floor's top lies at y = 0, level with the
        // nav mesh.
        floor->transform().SetPosition({0, -0.05f, 0});
        floor->transform().localScale = {10, 0.1f, 10};
        floor->AddComponent<BoxCollider>();
        GameObject* wall = GameObject::Create("Wall");
        // With a depth of 0.2 the near face is at z = -1.1, the point the wall case taps.
        wall->transform().SetPosition({2, 1, -1});
        wall->transform().localScale = {1, 2, 0.2f};
        wall->AddComponent<BoxCollider>();
        GameObject* camera = GameObject::Create("Main Camera");
        camera->tag = "MainCamera";
        camera->transform().SetPosition({0, 1.7f, -4});
        camera->AddComponent<Camera>();
        avatar = GameObject::Create("PlayerAvatar");
        avatar->transform().SetPosition({0, 0, -4});
        avatar->AddComponent<NavMeshAgent>();
        walker = avatar->AddComponent<Velmora::PlayerWalker>();
        Step();
    }

    // Turns the camera to the point before projecting it, so the point is in view whatever the
    // last tap looked at. Multiplying by (1, 1, 0) drops the depth that the projection returns in
    // z and leaves a plain screen position.
    void TapAt(const Vector3& point) {
        GameObject* camera = GameObject::Find("Main Camera");
        camera->transform().LookAt(point);
        walker->DoSimpleControlMovement(true, Camera::main()->WorldToScreenPoint(point) * Vector3(1, 1, 0));
    }

    GameObject* avatar = nullptr;
    Velmora::PlayerWalker* walker = nullptr;
};

// A hit within reach writes the destination and ends the waypoint mode; walking there takes a
// floor as well. Seen from the camera the cases are about 3.4, 3.6 and 6.2 m away, so the reach
// lies between the last two.
TEST_F(PlayerTapTest, ACustomPointTapSetsTheDestinationAndWalksOnlyOnAFloor) {
    struct Case {
        const char* what;
        Vector3 tapped;
        bool sets;
        bool walks;
    };
    const Case cases[] = {
        {"the floor 3 m ahead", {0, 0, -1}, true, true},
        {"the wall", {2, 1, -1.1f}, true, false},
        {"the floor out of reach", {0, 0, 2}, false, false},
    };
    for (const Case& c : cases) {
        WalkerDestination chosen = WalkerDestination::CreateDefaultInstance();
        walker->customWaypointMode = true;
        // The walker writes through this pointer, so chosen has to stay alive while the tap is
        // handled.
        walker->customWalkerDestination = &chosen;
        TapAt(c.tapped);
        // The mode switches itself off once a point was taken and stays on after a tap out of
        // reach.
        EXPECT_EQ(!walker->customWaypointMode, c.sets) << c.what;
        const Vector3 written(chosen.destX, chosen.destY, chosen.destZ);
        if (c.sets)
            EXPECT_LT(glm::distance(written, c.tapped), 0.15f) << c.what;
        else
            EXPECT_EQ(written, Vector3(0.f)) << c.what;
        EXPECT_EQ(walker->enabled() && !walker->targetReached, c.walks) << c.what;
        // Ends the walk by hand before any step has moved the avatar, so the next case measures
        // its distances from the same place.
        walker->OnTargetReached();
        Step(30);
    }
}

// A character its attack reactions report dead starts no walk, and its walker's steps stop: it
// never arrives where it was going.
TEST_F(WalkerTest, ADeadCharacterStartsNoWalkAndNeverArrives) {
    Walker* walker = Character("victim", {0.f, 0.f, -3.f});
    Step();
    ASSERT_TRUE(walker->SetTarget({0.f, 0.f, -2.f}, nullptr));
    // Death comes after the walk was accepted, so the next steps have to stop a walk already under
    // way.
    walker->gameObject().AddComponent<Velmora::AttackableEntity>()->dead = true;
    // 200 steps of 0.02 s are 4 s, ample for the single metre to the target.
    Step(200, 0.02f);
    EXPECT_FALSE(walker->targetReached);
    EXPECT_FALSE(Fired("victim.arrived.(0.0, 0.0, -2.0)"));
    // A refused walk returns false and clears the target, where the walk begun before death had
    // returned true.
    EXPECT_FALSE(walker->SetTarget({3.f, 0.f, 0.f}, nullptr));
    EXPECT_TRUE(logs.Contains("Walker::Go::victim body tried to walk, but was dead..."));
    EXPECT_EQ(walker->target, Vector3(0.f));
}

// The ward's patients walk with a walker of their own whose lying state scene data sets.
TEST_F(WalkerTest, APatientsWalkerTakesItsLyingStateFromSceneData) {
    // The component is created from its registered type name and the field is set from text, so
    // both names must match the registration of PatientWalker.
    ASSERT_TRUE(Template::RegisterFromText(R"(<templates><template name="Test Patient" label="test">
        <object name="Test Patient"><component type="Engine.NavMeshAgent"/>
          <component type="Wendara.PatientWalker"><field name="lying" value="false"/></component></object>
      </template></templates>)"));
    GameObject* patient = Object::Instantiate(*Template::Find("Test Patient"));
    auto* walker = patient->GetComponent<Wendara::PatientWalker>();
    ASSERT_NE(walker, nullptr);
    EXPECT_FALSE(walker->lying);
    // The template sets just lying, so the two fields differ on a new patient.
    EXPECT_TRUE(walker->oldLying);
    EXPECT_NE(dynamic_cast<Walker*>(walker), nullptr);
}

} // namespace
