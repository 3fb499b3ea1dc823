/*
 * Loads whole scenes and checks the navigation mesh that comes with them: the way between two
 * waypoints bends round the counter, and neither its inside nor its top is walkable. The mesh
 * builds are counted across the loads, to show that returning to a scene reuses its mesh.
 */
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "engine/navigation/NavMesh.h"
#include "engine/navigation/NavMeshCache.h"
#include "support/EngineTest.h"

using namespace Engine;

namespace {

class NavMeshSceneBuildTest : public Testing::EngineTest {
protected:
    // The name must exist in the scene now loaded, since the found object is used unchecked.
    static Vector3 At(const char* name) { return GameObject::Find(name)->transform().position(); }
};

TEST_F(NavMeshSceneBuildTest, ALoadedSceneIsWalkableAroundItsFurnitureAndBuiltOnce) {
    // Builds are compared with this starting count, because earlier tests in the same process may
    // have raised it.
    const int before = NavMeshCache::BuildCount();
    ASSERT_TRUE(SceneManager::LoadScene("Pharmacy"));
    ASSERT_TRUE(NavMesh::HasMesh());
    EXPECT_EQ(NavMeshCache::BuildCount(), before + 1);

    // The counter stands between the shop and the dispensary: the way goes round one of its ends.
    NavMeshPath path;
    ASSERT_TRUE(NavMesh::CalculatePath(At("Counter Waypoint"), At("Dispensary Waypoint"), path));
    EXPECT_GT(path.Length(), 6.f);
    NavMeshHit hit;
    EXPECT_FALSE(NavMesh::SamplePosition({0, 0.5f, 1}, hit, 0.3f)) << "nothing walkable inside the counter";
    EXPECT_FALSE(NavMesh::SamplePosition({0, 1.05f, 1}, hit, 0.2f)) << "nor on top of it";

    ASSERT_TRUE(SceneManager::LoadScene("Ward"));
    ASSERT_TRUE(SceneManager::LoadScene("Pharmacy"));
    // Three loads, two builds: Pharmacy, then Ward, then Pharmacy again for nothing.
    EXPECT_EQ(NavMeshCache::BuildCount(), before + 2) << "the pharmacy came from the cache the second time";
    EXPECT_TRUE(NavMesh::CalculatePath(At("Counter Waypoint"), At("Dispensary Waypoint"), path));
}

} // namespace
