/*
 * Fixes the order of component callbacks and the moment at which objects die. Probe writes each
 * callback to a journal prefixed with its label, Step runs whole frames, and the tests compare the
 * journal with the exact expected sequence. Most clear the journal after setup, so that only the
 * calls under test remain. Destruction is watched through Ref handles, which become empty when
 * their target goes.
 */
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "support/EngineTest.h"
#include "support/Probe.h"

#include <gmock/gmock.h>

using Engine::GameObject;
using Testing::Probe;
using ::testing::ElementsAre;

namespace {

class Lifecycle : public Testing::EngineTest {
protected:
    std::vector<std::string>& journal = Probe::journal();
};

TEST_F(Lifecycle, RunsAwakeAtOnceThenStartBeforeTheFirstFrameThenFrameCallsInOrder) {
    auto* object = GameObject::Create("Thing");
    auto* probe = object->AddComponent<Probe>();
    // Awake and OnEnable ran inside AddComponent, before the caller could set a field.
    EXPECT_THAT(journal, ElementsAre("probe.Awake", "probe.OnEnable"));
    probe->label = "p";
    probe->recordFixedSteps = true;
    journal.clear();
    Engine::Time::SetFixedDeltaTime(0.02f);
    // The frame lasts exactly one fixed step, so FixedUpdate appears once, between Start and
    // Update.
    Step(1, 0.02f);
    EXPECT_THAT(journal, ElementsAre("p.Start", "p.FixedUpdate", "p.Update", "p.LateUpdate"));
}

TEST_F(Lifecycle, DisabledComponentWakesButStartsOnlyWhenEnabled) {
    auto* object = GameObject::Create("Thing");
    // Deactivating before the component is added postpones Awake until the object is activated.
    object->SetActive(false);
    auto* probe = object->AddComponent<Probe>();
    EXPECT_TRUE(journal.empty()) << "nothing wakes on an inactive object";
    probe->SetEnabled(false);
    // Activation runs Awake even though the component is disabled, but OnEnable and Start wait for
    // SetEnabled(true).
    object->SetActive(true);
    Step();
    EXPECT_THAT(journal, ElementsAre("probe.Awake"));
    probe->SetEnabled(true);
    Step();
    EXPECT_THAT(journal, ElementsAre("probe.Awake", "probe.OnEnable", "probe.Start", "probe.Update",
                                     "probe.LateUpdate"));
}

TEST_F(Lifecycle, ActivationReachesOnlySwitchedOnChildren) {
    auto* parent = GameObject::Create("Parent");
    auto* on = GameObject::Create("On", &parent->transform());
    auto* off = GameObject::Create("Off", &parent->transform());
    on->AddComponent<Probe>()->label = "on";
    off->AddComponent<Probe>()->label = "off";
    // Its OnDisable is recorded here and then cleared. Toggling the parent afterwards must leave
    // this child alone, since its own switch is off.
    off->SetActive(false);
    journal.clear();
    parent->SetActive(false);
    EXPECT_THAT(journal, ElementsAre("on.OnDisable"));
    EXPECT_FALSE(on->activeInHierarchy());
    EXPECT_TRUE(on->activeSelf());
    journal.clear();
    parent->SetActive(true);
    EXPECT_THAT(journal, ElementsAre("on.OnEnable"));
}

TEST_F(Lifecycle, DestroyIsDeferredToTheEndOfTheFrameAndEmptiesRefs) {
    auto* object = GameObject::Create("Thing");
    auto* child = GameObject::Create("Child", &object->transform());
    // A raw pointer could not be tested after destruction. The handle to the child's component
    // also shows that destroying a parent takes its children along.
    Engine::Ref<Probe> probe(child->AddComponent<Probe>());
    Engine::Ref<GameObject> ref(object);
    Step();
    journal.clear();
    Engine::Object::Destroy(object);
    EXPECT_TRUE(ref) << "still there until the frame ends";
    // The doomed object still gets Update and LateUpdate in this frame; OnDisable and OnDestroy
    // follow at its end.
    Step();
    EXPECT_FALSE(ref);
    EXPECT_FALSE(probe);
    EXPECT_THAT(journal, ElementsAre("probe.Update", "probe.LateUpdate", "probe.OnDisable", "probe.OnDestroy"));
    EXPECT_EQ(GameObject::Find("Thing"), nullptr);
}

TEST_F(Lifecycle, DestroyImmediateAndDelayedDestroy) {
    auto* object = GameObject::Create("Thing");
    Engine::Ref<Probe> probe(object->AddComponent<Probe>());
    // Destroying a component removes only that component; its object stays usable below.
    Engine::Object::DestroyImmediate(probe.Get());
    EXPECT_FALSE(probe);
    EXPECT_EQ(object->GetComponent<Probe>(), nullptr);

    Engine::Ref<GameObject> ref(object);
    Engine::Object::Destroy(object, 1.f);
    // Five frames make 0.5 s, short of the 1 s delay. Six more bring it to 1.1 s, past the delay
    // with a frame to spare for rounding.
    Step(5, 0.1f);
    EXPECT_TRUE(ref);
    Step(6, 0.1f);
    EXPECT_FALSE(ref);
}

TEST_F(Lifecycle, ComponentsAddedAndRemovedAtRunTime) {
    auto* object = GameObject::Create("Thing");
    // The object has already been through a frame, so the component added next must get its Start
    // in a later one.
    Step();
    auto* late = object->AddComponent<Probe>();
    late->label = "late";
    Step();
    // The first two entries carry the default label because they were written inside AddComponent,
    // before label was set.
    EXPECT_THAT(journal, ElementsAre("probe.Awake", "probe.OnEnable", "late.Start", "late.Update", "late.LateUpdate"));
    journal.clear();
    Engine::Object::Destroy(late);
    Step();
    EXPECT_THAT(journal, ElementsAre("late.Update", "late.LateUpdate", "late.OnDisable", "late.OnDestroy"));
}

TEST_F(Lifecycle, RerunSetupRunsAwakeAndStartAgain) {
    auto* probe = GameObject::Create("Thing")->AddComponent<Probe>();
    Step();
    journal.clear();
    // Start runs inside this call without waiting for a frame, and OnEnable is not repeated.
    probe->RerunSetup();
    EXPECT_THAT(journal, ElementsAre("probe.Awake", "probe.Start"));
}

TEST_F(Lifecycle, ObjectsMarkedToSurviveOutliveASceneLoad) {
    auto* keep = GameObject::Create("Keep");
    GameObject::Create("Lose");
    Engine::Object::DontDestroyOnLoad(keep);
    Engine::SceneManager::RegisterScene("Empty", SourcePath("tests/fixtures/scenes/Empty.xml").string());
    // No frame is running here, so the scene is replaced before LoadScene returns.
    ASSERT_TRUE(Engine::SceneManager::LoadScene("Empty"));
    EXPECT_NE(GameObject::Find("Keep"), nullptr);
    EXPECT_EQ(GameObject::Find("Lose"), nullptr);
}

} // namespace
