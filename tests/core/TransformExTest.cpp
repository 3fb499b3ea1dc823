/*
 * Checks which transform a recursive search returns on a small tree, where two objects share a tag
 * so that the order of the search shows in the answer. The start object is tested before its
 * children. Inactive objects are searched too, and a search without a match gives null.
 */
#include "core/TransformEx.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "support/EngineTest.h"

using Engine::GameObject;
using Engine::Transform;
using Velmora::Helpers::TransformEx;

namespace {

class TransformExTest : public Testing::EngineTest {
protected:
    //  Root
    //    First
    //      Deep (tag Hit, inactive)
    //    Second (tag Hit)
    GameObject* root = GameObject::Create("Root");
    GameObject* first = GameObject::Create("First", &root->transform());
    GameObject* deep = GameObject::Create("Deep", &first->transform());
    GameObject* second = GameObject::Create("Second", &root->transform());

    TransformExTest() {
        deep->tag = "Hit";
        deep->SetActive(false);
        second->tag = "Hit";
    }

    // The lambda keeps its own copy of the tag, so it stays usable after the parameter is gone.
    static std::function<bool(Transform&)> Tagged(std::string tag) {
        return [tag](Transform& t) { return t.gameObject().CompareTag(tag); };
    }
};

TEST_F(TransformExTest, SearchesDepthFirstFromTheGivenObject) {
    EXPECT_EQ(TransformEx::FindRecursively(root->transform(), Tagged("Hit")), &deep->transform())
        << "the first child's whole hierarchy comes before the second child";
    root->tag = "Hit";
    EXPECT_EQ(TransformEx::FindRecursively(root->transform(), Tagged("Hit")), &root->transform());
    EXPECT_EQ(TransformEx::FindRecursively(first->transform(), Tagged("Untagged")), &first->transform());
    EXPECT_EQ(TransformEx::FindRecursively(root->transform(), Tagged("None")), nullptr);
}

} // namespace
