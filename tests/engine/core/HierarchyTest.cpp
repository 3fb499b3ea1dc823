/*
 * Exercises the object tree: reparenting, sibling order, lookups by path, type and tag, and
 * membership of the persistent scene. The tests build small hierarchies through GameObject::Create
 * with a parent transform, then compare what different lookups return. The recurring distinction
 * is between searches that include inactive objects and those that skip them. Probe and its
 * subclass SpecialProbe supply components whose labels identify which one was found.
 */
#include "engine/core/GameObject.h"
#include "engine/core/ObjectQueries.h"
#include "engine/core/Transform.h"
#include "support/EngineTest.h"
#include "support/Probe.h"

#include <glm/gtc/epsilon.hpp>
#include <gmock/gmock.h>

using namespace Engine;
using Testing::Probe;
using Testing::SpecialProbe;

namespace {

class Hierarchy : public Testing::EngineTest {};

// Compares each component within 1e-4, since rotating by 90 degrees in floats does not give exact
// zeros.
bool Near(const Vector3& a, const Vector3& b) { return glm::all(glm::epsilonEqual(a, b, 1e-4f)); }

TEST_F(Hierarchy, SetParentKeepsTheWorldPoseOrTheLocalPose) {
    auto* parent = GameObject::Create("Parent");
    parent->transform().localPosition = {10, 0, 0};
    parent->transform().localRotation = EulerRotation({0, 90, 0});
    parent->transform().localScale = {2, 2, 2};
    auto* child = GameObject::Create("Child");
    child->transform().localPosition = {1, 2, 3};

    // With true the local values are recomputed to hold the world pose: under a parent scaled by
    // 2, a world scale of 1 needs a local scale of 0.5.
    child->transform().SetParent(&parent->transform(), true);
    EXPECT_TRUE(Near(child->transform().position(), {1, 2, 3}));
    EXPECT_TRUE(Near(child->transform().lossyScale(), {1, 1, 1}));

    // The reparenting above rewrote the child's local values, so they are set afresh after
    // detaching and before the second case.
    child->transform().SetParent(nullptr, false);
    child->transform().localPosition = {1, 2, 3};
    child->transform().localRotation = IdentityRotation();
    child->transform().localScale = {1, 1, 1};
    // With false the local values stay and the world pose follows: (1,2,3) scales to (2,4,6),
    // turns to (6,4,-2), then moves to (16,4,-2).
    child->transform().SetParent(&parent->transform(), false);
    // Local (1,2,3) scaled by 2, turned 90 degrees about y, moved by 10 on x.
    EXPECT_TRUE(Near(child->transform().position(), {10 + 6, 4, -2}));
    EXPECT_TRUE(Near(child->transform().InverseTransformPoint(child->transform().position()), {0, 0, 0}));
}

TEST_F(Hierarchy, SiblingIndexAndPathLookups) {
    auto* root = GameObject::Create("Menu");
    auto* panel = GameObject::Create("Panel", &root->transform());
    GameObject::Create("A", &panel->transform());
    auto* b = GameObject::Create("B", &panel->transform());
    auto* c = GameObject::Create("C", &panel->transform());
    // The order goes from A, B, C to C, A, B, which puts B at index 2. Moving B to index 0 below
    // gives B, C, A.
    c->transform().SetAsFirstSibling();
    EXPECT_EQ(panel->transform().GetChild(0), &c->transform());
    EXPECT_EQ(b->transform().GetSiblingIndex(), 2);
    b->transform().SetSiblingIndex(0);
    EXPECT_EQ(panel->transform().GetChild(0)->name(), "B");

    // A path given to Transform::Find starts below that transform and leaves out its name, while
    // Path() and the scene-wide GameObject::Find include the root's name.
    EXPECT_EQ(root->transform().Find("Panel/C"), &c->transform());
    EXPECT_EQ(root->transform().Find("Panel/Missing"), nullptr);
    EXPECT_EQ(c->transform().Path(), "Menu/Panel/C");
    panel->SetActive(false);
    EXPECT_EQ(root->transform().Find("Panel/C"), &c->transform()) << "child lookups include inactive";
    EXPECT_EQ(GameObject::Find("C"), nullptr) << "scene-wide lookups see active objects only";
    panel->SetActive(true);
    EXPECT_EQ(GameObject::Find("C"), c);
    EXPECT_EQ(GameObject::Find("Menu/Panel/B"), b);
}

TEST_F(Hierarchy, ComponentLookupsMatchSubclassesInADefinedOrder) {
    auto* root = GameObject::Create("Root");
    auto* first = GameObject::Create("First", &root->transform());
    auto* second = GameObject::Create("Second", &root->transform());
    auto* deep = GameObject::Create("Deep", &first->transform());
    deep->AddComponent<SpecialProbe>()->label = "deep";
    second->AddComponent<Probe>()->label = "second";
    // Deep is a child of First, so it becomes inactive too, although its own switch stays on.
    first->SetActive(false);

    EXPECT_EQ(root->GetComponentInChildren<Probe>()->label, "second");
    EXPECT_EQ(root->GetComponentInChildren<Probe>(true)->label, "deep");
    std::vector<std::string> labels;
    for (auto* p : root->GetComponentsInChildren<Probe>(true)) labels.push_back(p->label);
    // The search goes depth first: everything under First comes before Second, even though Second
    // is nearer the root.
    EXPECT_THAT(labels, ::testing::ElementsAre("deep", "second"));
    EXPECT_EQ(deep->GetComponentInParent<Probe>(), nullptr) << "inactive";
    EXPECT_NE(deep->GetComponentInParent<Probe>(true), nullptr);
    EXPECT_EQ(second->GetComponent<SpecialProbe>(), nullptr);

    EXPECT_NE(deep->GetComponent("Testing.SpecialProbe"), nullptr);
    EXPECT_NE(deep->GetComponent("Probe"), nullptr) << "short class name, subclass match";
    EXPECT_EQ(second->GetComponent("SpecialProbe"), nullptr);
    EXPECT_EQ(second->GetComponent<Probe>()->GetTypeName(), "Testing.Probe");
    // The lookup asks for Probe, but the name reported is that of the component's actual class.
    EXPECT_EQ(deep->GetComponent<Probe>()->GetTypeName(), "Testing.SpecialProbe");

    EXPECT_EQ(ObjectQueries::FindObjectOfType<Probe>()->label, "second");
    EXPECT_EQ(ObjectQueries::FindObjectsOfType<Probe>(true).size(), 2u);
}

TEST_F(Hierarchy, TagsAndTheSceneThatSurvivesLoads) {
    auto* a = GameObject::Create("A");
    a->tag = "NPC";
    auto* b = GameObject::Create("B");
    b->tag = "NPC";
    // Moves b into the persistent scene; the tag search must still count it together with a.
    Object::DontDestroyOnLoad(b);
    EXPECT_EQ(GameObject::FindGameObjectsWithTag("NPC").size(), 2u);
    EXPECT_EQ(GameObject::FindWithTag("Floor"), nullptr);
    EXPECT_EQ(b->scene(), &world->persistentScene());
}

} // namespace
