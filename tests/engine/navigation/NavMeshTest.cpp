/*
 * Checks path finding, point sampling, agents, obstacles and the mesh cache on small rooms made in
 * code. Each test loads its sources as a mesh, then queries it directly or places an agent and
 * steps frames. Obstacle changes and agent movement are checked after a step, while path and
 * sample queries answer at once. Expected lengths and positions follow from the room's
 * measurements, with tolerances for the margin the mesh keeps from walls and edges.
 */
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/navigation/NavMesh.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/navigation/NavMeshCache.h"
#include "engine/navigation/NavMeshObstacle.h"
#include "support/EngineTest.h"
#include "support/NavGeometry.h"

#include <glm/geometric.hpp>

#include <algorithm>

using namespace Engine;

namespace {

// A 10 m square room; `wall` adds a 6 m wall across its middle (x from -3 to 3, at z = 0).
NavMeshSources Room(bool wall = false) {
    NavMeshSources sources;
    Testing::AddFloor(sources.walkable, -5, -5, 5, 5);
    // Centre, then size: the wall stands on the floor from y 0 to 2 and is 0.4 m thick, from z
    // -0.2 to 0.2.
    if (wall) Testing::AddBox(sources.solids, {0, 1, 0}, {6, 2, 0.4f});
    return sources;
}

class NavMeshTest : public Testing::EngineTest {
protected:
    // The name is the same for each room, so the cache test can tell changed content from a
    // changed name. A failed ASSERT here leaves this helper, not the calling test.
    void Load(const NavMeshSources& sources) { ASSERT_EQ(NavMesh::Load("Room", sources), ""); }

    // The object is put in place before the component is added, so the agent starts out at `at`.
    // Tests step a frame before they expect it to be on the mesh.
    NavMeshAgent* Agent(const Vector3& at) {
        GameObject* object = GameObject::Create("Walker");
        object->transform().SetPosition(at);
        return object->AddComponent<NavMeshAgent>();
    }

    // The greatest distance of a corner from the line x = 0, on either side. A straight path along
    // that line gives 0, and one round either end of the 6 m wall gives at least 3.
    static float Widest(const NavMeshPath& path) {
        float widest = 0;
        for (const Vector3& corner : path.corners) widest = std::max(widest, std::abs(corner.x));
        return widest;
    }
};

TEST_F(NavMeshTest, PathsGoAroundWallsAndCarvedObstacles) {
    Load(Room(true));
    NavMeshPath path;
    ASSERT_TRUE(NavMesh::CalculatePath({0, 0, -3}, {0, 0, 3}, path));
    EXPECT_GE(Widest(path), 3.f) << "the path goes round an end of the wall";
    // Going round the end at x = 3 takes at least two legs of about 4.24 m, some 8.5 m in all,
    // against 6 m straight through. A limit of 7 separates the two.
    EXPECT_GT(path.Length(), 7.f);
    EXPECT_NEAR(path.corners.back().z, 3.f, 0.05f);

    Load(Room());
    ASSERT_TRUE(NavMesh::CalculatePath({0, 0, -3}, {0, 0, 3}, path));
    EXPECT_NEAR(path.Length(), 6.f, 0.1f) << "straight across the open room";

    GameObject* block = GameObject::Create("Block");
    block->transform().SetPosition({0, 1, 0});
    auto* obstacle = block->AddComponent<NavMeshObstacle>();
    // The same place and size as the wall before, but carved into the open room's mesh instead of
    // built into it.
    obstacle->size = {6, 2, 0.4f};
    Step();
    ASSERT_TRUE(NavMesh::CalculatePath({0, 0, -3}, {0, 0, 3}, path));
    EXPECT_GE(Widest(path), 3.f) << "the carved obstacle is walked round";

    // The block now covers x 1 to 7 and z 2.8 to 3.2, clear of the straight line at x = 0.
    block->transform().SetPosition({4, 1, 3});
    Step();
    ASSERT_TRUE(NavMesh::CalculatePath({0, 0, -3}, {0, 0, 3}, path));
    EXPECT_NEAR(path.Length(), 6.f, 0.1f) << "the obstacle moved away";

    block->transform().SetPosition({0, 1, 0});
    // This step carves the hole again before the obstacle is disabled; without it the last check
    // could pass with no hole to fill.
    Step();
    obstacle->SetEnabled(false);
    Step();
    ASSERT_TRUE(NavMesh::CalculatePath({0, 0, -3}, {0, 0, 3}, path));
    EXPECT_NEAR(path.Length(), 6.f, 0.1f) << "a disabled obstacle carves nothing";
}

TEST_F(NavMeshTest, UnreachablePointsHaveNoPath) {
    NavMeshSources sources = Room();
    Testing::AddFloor(sources.walkable, 10, -2, 14, 2); // an island beyond a 5 m gap
    Load(sources);
    NavMeshPath path;
    EXPECT_FALSE(NavMesh::CalculatePath({0, 0, 0}, {12, 0, 0}, path));
    // A target on the island is on the mesh but cut off, which gives a partial path. One at x =
    // 40, 26 m past the island's edge, gives an invalid one.
    EXPECT_EQ(path.status, NavMeshPathStatus::PathPartial);
    EXPECT_LT(path.corners.back().x, 5.f) << "a partial path stops at the nearest reachable point";
    EXPECT_FALSE(NavMesh::CalculatePath({0, 0, 0}, {40, 0, 0}, path));
    EXPECT_EQ(path.status, NavMeshPathStatus::PathInvalid) << "far from any mesh";

    NavMeshAgent* agent = Agent({0, 0, 0});
    Step();
    ASSERT_TRUE(agent->isOnNavMesh());
    // Read after the agent has joined the mesh, so that a small shift on joining does not count as
    // walking.
    const Vector3 stood = agent->transform().position();
    // An agent refuses a target it can reach only in part, and does not set off along the partial
    // path.
    EXPECT_FALSE(agent->SetDestination({12, 0, 0}));
    EXPECT_FALSE(agent->hasPath());
    Step(30);
    EXPECT_LT(glm::distance(agent->transform().position(), stood), 1e-3f) << "it stays where it stood";
}

TEST_F(NavMeshTest, SamplingFindsTheNearestPointWithinTheRadius) {
    Load(Room());
    struct Case {
        Vector3 point;
        float radius;
        bool hit;
        Vector3 nearest;
    };
    // The mesh ends about 0.3 m inside the floor's edge, at x = 4.7. From x = 8 that is 3.3 m
    // away, so a radius of 4 finds it and a radius of 3 does not.
    const Case cases[] = {
        {{1, 0.5f, 1}, 1, true, {1, 0, 1}},  // above the floor
        {{1, 0.5f, 1}, 0.3f, false, {}},     // the floor is farther than the radius
        {{8, 0, 0}, 4, true, {4.7f, 0, 0}},  // beyond the edge: the edge, kept the agent's radius in
        {{8, 0, 0}, 3, false, {}},
        {{1, -0.5f, 1}, 1, true, {1, 0, 1}}, // below
    };
    for (const Case& c : cases) {
        NavMeshHit hit;
        EXPECT_EQ(NavMesh::SamplePosition(c.point, hit, c.radius), c.hit) << c.point.x << " r " << c.radius;
        if (!c.hit) continue;
        EXPECT_NEAR(hit.position.x, c.nearest.x, 0.1f);
        EXPECT_NEAR(hit.position.y, c.nearest.y, 0.1f);
        EXPECT_NEAR(hit.position.z, c.nearest.z, 0.1f);
        // The reported distance is measured from the point asked about to the point found, not
        // along the floor.
        EXPECT_NEAR(hit.distance, glm::distance(hit.position, c.point), 1e-4f);
    }
    NavMesh::Clear();
    NavMeshHit hit;
    EXPECT_FALSE(NavMesh::SamplePosition({1, 0, 1}, hit, 10)) << "no mesh, nothing found";
}

TEST_F(NavMeshTest, AnAgentWalksItsPathToTheDestination) {
    Load(Room(true));
    NavMeshAgent* agent = Agent({0, 0, -3});
    agent->speed = 2;
    Step();
    ASSERT_TRUE(agent->isOnNavMesh());
    ASSERT_TRUE(agent->SetDestination({0, 0, 3}));
    EXPECT_TRUE(agent->hasPath());
    EXPECT_NEAR(agent->destination().z, 3.f, 0.05f);
    Step();
    EXPECT_GT(agent->remainingDistance(), 7.f) << "measured along the path round the wall";
    // A start, an end and at least one turn at the wall.
    EXPECT_GE(agent->path().corners.size(), 3u);
    // Ten frames let the agent gather speed; the limits below stay well under its full speed of 2.
    Step(10);
    EXPECT_GT(glm::length(agent->desiredVelocity()), 1.f);
    EXPECT_GT(glm::length(agent->velocity()), 0.5f);

    // The loop ends on arrival, or after 900 frames if the agent never gets there, and the check
    // below then fails.
    for (int frame = 0; frame < 60 * 15 && glm::distance(agent->transform().position(), {0, 0, 3}) > 0.1f; ++frame)
        Step();
    EXPECT_LT(glm::distance(agent->transform().position(), Vector3(0, 0, 3)), 0.1f);
    EXPECT_LT(agent->remainingDistance(), 0.1f);

    agent->ResetPath();
    EXPECT_FALSE(agent->hasPath());
    EXPECT_FLOAT_EQ(agent->remainingDistance(), 0.f);
}

TEST_F(NavMeshTest, StoppingDistanceStopAndVelocityOverride) {
    Load(Room());
    NavMeshAgent* agent = Agent({-4, 0, 0});
    agent->stoppingDistance = 1.5f;
    agent->speed = 3;
    Step();
    ASSERT_TRUE(agent->SetDestination({4, 0, 0}));
    Step(60 * 6);
    const float x = agent->transform().position().x;
    // The target at x = 4 less the stopping distance of 1.5 gives 2.5.
    EXPECT_NEAR(x, 2.5f, 0.4f) << "it stops short by its stopping distance";
    EXPECT_TRUE(agent->hasPath());

    ASSERT_TRUE(agent->SetDestination({-4, 0, 0}));
    // Cleared so that the walk back is halted by Stop() and not by the stopping distance.
    agent->stoppingDistance = 0;
    Step(20);
    agent->Stop();
    // Time to brake: the position is taken once the agent has come to rest, so that slowing down
    // is not mistaken for drifting.
    Step(60);
    const Vector3 held = agent->transform().position();
    Step(30);
    EXPECT_LT(glm::distance(agent->transform().position(), held), 1e-3f) << "a stopped agent stays put";
    EXPECT_TRUE(agent->hasPath()) << "stopping keeps the path";

    // Root motion drives the body instead of the crowd; a frame of no time moves nothing.
    agent->transform().SetPosition({0, 0, -2});
    Step();
    // Taken after the step in which the agent takes up its new place, so the jump itself is not
    // measured.
    const Vector3 start = agent->transform().position();
    for (int i = 0; i < 30; ++i) {
        // Set anew before every step. 30 frames of 1/30 s at 1 m/s make the 1 m expected below.
        agent->SetVelocity({0, 0, 1});
        Step(1, 1.f / 30);
    }
    EXPECT_NEAR(agent->transform().position().z - start.z, 1.f, 0.05f) << "moved to where it was put, then on";
    agent->SetVelocity({0, 0, 1});
    Step(1, 0.f);
    EXPECT_NEAR(agent->transform().position().z - start.z, 1.f, 0.05f);
}

TEST_F(NavMeshTest, TheCacheBuildsEachSceneContentOnce) {
    const int before = NavMeshCache::BuildCount();
    Load(Room(true));
    // The sources are made afresh here, so the cache has to recognise equal content and not the
    // same object.
    Load(Room(true));
    EXPECT_EQ(NavMeshCache::BuildCount(), before + 1) << "the same scene content is built once";
    EXPECT_GT(NavMesh::PolygonCount(), 0);
    ASSERT_EQ(NavMesh::Load("Other Room", Room(true)), "");
    Load(Room());
    // One build for the walled room, one for the same room under another name and one for the room
    // without its wall.
    EXPECT_EQ(NavMeshCache::BuildCount(), before + 3) << "another scene, or changed content, builds again";

    struct Case {
        const char* what;
        NavMeshSources sources;
    };
    NavMeshSources badIndex = Room();
    badIndex.walkable.indices[2] = 99;
    NavMeshSources steep;
    steep.walkable.AddTriangle({0, 0, 0}, {0, 5, 0}, {0, 0, 5}); // a wall, never walkable
    const Case failures[] = {{"no triangles", NavMeshSources{}}, {"bad index", badIndex}, {"too steep", steep}};
    for (const Case& c : failures) {
        EXPECT_NE(NavMesh::Load("Broken", c.sources), "") << c.what;
        // The open room was loaded just before, so a failed load must also drop the mesh that was
        // there.
        EXPECT_FALSE(NavMesh::HasMesh()) << c.what;
    }
}

} // namespace
