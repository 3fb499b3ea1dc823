/*
 * Tests building objects from XML: whole scenes, templates and copies of live objects. Data has to
 * be registered under a name before LoadScene or Template::Find can use it, and the fixture does
 * this for one scene and one template. Building creates the objects, sets fields, binds references
 * and only then wakes components, so the tests check both the finished links and the journal of
 * callbacks. Bad data is expected to cost only the faulty part and to leave an exact message in
 * the log.
 */
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Template.h"
#include "engine/core/Transform.h"
#include "support/EngineTest.h"
#include "support/Probe.h"

#include <gmock/gmock.h>

using namespace Engine;
using ::testing::ElementsAre;
using Testing::Probe;
using Testing::SpecialProbe;

namespace {

// The target's ref is a path that starts at the object holding the component, so "Bulb" means the
// child of whichever object receives the Probe.
constexpr const char* lampTemplate = R"(<templates>
  <template name="Test Lamp" label="props">
    <object name="Lamp">
      <component type="Testing.Probe"><field name="label" value="lamp"/><field name="target" ref="Bulb"/></component>
      <object name="Bulb"/>
    </object>
  </template>
</templates>)";

class SceneData : public Testing::EngineTest {
protected:
    // Runs before every test, so each can use "Test Lamp" and "Ward" by name without further
    // setup.
    SceneData() {
        Template::RegisterFromText(lampTemplate);
        SceneManager::RegisterScene("Ward", SourcePath("tests/fixtures/scenes/Ward.xml").string());
    }
    std::vector<std::string>& journal = Probe::journal();
};

TEST_F(SceneData, LoadsObjectsFieldsAndReferencesBeforeWakingThem) {
    int loadedEvents = 0;
    // The count is read right after LoadScene returns, so the event has to be raised inside that
    // call.
    SceneManager::sceneLoaded().Subscribe([&](Scene& scene) {
        ++loadedEvents;
        EXPECT_EQ(scene.name(), "Ward");
    });
    ASSERT_TRUE(SceneManager::LoadScene("Ward"));
    EXPECT_EQ(loadedEvents, 1);
    EXPECT_EQ(SceneManager::GetActiveScene().name(), "Ward");

    auto* managers = GameObject::Find("Managers")->GetComponent<Probe>();
    EXPECT_EQ(managers->number, 7);
    // The pillow is inactive, so it is reached through its parent's transform; GameObject::Find
    // would return null for it.
    EXPECT_EQ(managers->target.Get(), &GameObject::Find("Bed")->transform().Find("Pillow")->gameObject());
    EXPECT_EQ(managers->partner.Get(), GameObject::Find("Bed")->GetComponent<SpecialProbe>());
    EXPECT_THAT(managers->words, ElementsAre("a", "b c"));
    // Has to stop the test on failure, because the next lines index into the list.
    ASSERT_EQ(managers->points.size(), 2u);
    EXPECT_EQ(managers->points[0]->name(), "Spawn");
    EXPECT_EQ(managers->points[1]->name(), "Bed");

    auto* bed = GameObject::Find("Bed");
    EXPECT_EQ(bed->tag, "Furniture");
    EXPECT_FALSE(bed->GetComponent<SpecialProbe>()->enabled());
    EXPECT_NEAR(bed->transform().eulerAngles().y, 90.f, 1e-3f);
    auto* lamp = bed->transform().Find("Lamp");
    ASSERT_NE(lamp, nullptr);
    EXPECT_NEAR(lamp->position().y, 2.f, 1e-5f);
    EXPECT_EQ(lamp->GetComponent<Probe>()->target->name, "Bulb");
    EXPECT_EQ(GameObject::Find("Pillow"), nullptr) << "inactive in the data";

    // Every object was bound before the first Awake, and a disabled component wakes without OnEnable.
    EXPECT_THAT(std::vector<std::string>(journal.begin(), journal.begin() + 3),
                ElementsAre("managers.Awake", "managers.OnEnable", "bed.Awake"));
}

TEST_F(SceneData, AMergedTemplateAddsItsComponentsAndChildrenToTheHoldingObject) {
    Template::RegisterFromText(R"(<templates><template name="Holder" label="props">
      <object name="Holder"><object name="Shelf"/><instance template="Test Lamp" merge="true"/></object>
    </template></templates>)");
    // Merging puts the lamp's Probe and Bulb directly on Holder, next to its own child Shelf.
    GameObject* holder = Object::Instantiate(*Template::Find("Holder"));
    ASSERT_NE(holder, nullptr);
    EXPECT_EQ(holder->transform().Find("Lamp"), nullptr) << "no object of its own";
    auto* probe = holder->GetComponent<Probe>();
    ASSERT_NE(probe, nullptr);
    EXPECT_EQ(probe->label, "lamp");
    ASSERT_NE(holder->transform().Find("Bulb"), nullptr);
    // The same ref "Bulb" now resolves from Holder, since the component lives there after the
    // merge.
    EXPECT_EQ(probe->target.Get(), &holder->transform().Find("Bulb")->gameObject())
        << "paths from the holder";
    EXPECT_NE(holder->transform().Find("Shelf"), nullptr);
}

TEST_F(SceneData, BadDataIsLoggedAndTheRestLoads) {
    ASSERT_TRUE(SceneManager::LoadScene("Ward"));
    auto* broken = GameObject::Find("Broken")->GetComponent<Probe>();
    // The good field on the same object is still applied, although its neighbours are faulty.
    EXPECT_EQ(broken->label, "broken");
    // The refused text leaves the number at its default, and the unresolved reference below stays
    // empty.
    EXPECT_EQ(broken->number, 0);
    EXPECT_FALSE(broken->target);
    EXPECT_TRUE(
        logs.Contains("SceneBuilder::ReadComponent::Unknown component type 'Testing.NoSuchType' on Broken.",
                      LogLevel::Error));
    EXPECT_TRUE(logs.Contains("SceneBuilder::ReadField::Testing.Probe.number on Broken can't take 'lots'."));
    EXPECT_TRUE(logs.Contains(
        "SceneBuilder::BindReferences::Testing.Probe.target on Broken refers to missing '/Nowhere'."));
    // A name that was not registered makes LoadScene return false at once.
    EXPECT_FALSE(SceneManager::LoadScene("Nowhere"));
    EXPECT_TRUE(logs.Contains("SceneManager::LoadScene::Scene 'Nowhere' is not in the scene registry."));
}

TEST_F(SceneData, LoadingInsideAFrameWaitsForItsEndAndReplacesTheOldScene) {
    Engine::Ref<GameObject> old(GameObject::Create("Old"));
    struct Loader : Probe {
        void Update() override {
            // LoadScene accepts the request during the frame but defers the work; asked keeps
            // later updates from requesting it again.
            if (!asked) asked = SceneManager::LoadScene("Ward");
            // Runs after the request within the same Update, which shows that the old scene is
            // still standing.
            EXPECT_NE(GameObject::Find("Old"), nullptr);
        }
        bool asked = false;
    };
    old->AddComponent<Loader>();
    Step();
    EXPECT_FALSE(old);
    EXPECT_NE(GameObject::Find("Managers"), nullptr);
}

TEST_F(SceneData, AsynchronousLoadReportsProgressAndWaitsForActivation) {
    auto operation = SceneManager::LoadSceneAsync("Ward");
    // Set before the first frame, so the load cannot activate the scene before the test has seen
    // it wait.
    operation->allowSceneActivation = false;
    bool completed = false;
    operation->completed.Subscribe([&](AsyncOperation&) { completed = true; });
    Step();
    // Progress stops at 0.9 for as long as activation is held back, and isDone stays false however
    // many frames pass.
    EXPECT_FLOAT_EQ(operation->progress, 0.9f);
    Step(3);
    EXPECT_FALSE(operation->isDone);
    EXPECT_EQ(GameObject::Find("Managers"), nullptr);
    operation->allowSceneActivation = true;
    Step();
    EXPECT_TRUE(operation->isDone);
    EXPECT_TRUE(completed);
    EXPECT_NE(GameObject::Find("Managers"), nullptr);

    // An unknown scene still yields an operation. It finishes with failed set, so a caller waiting
    // on isDone does not wait forever.
    auto missing = SceneManager::LoadSceneAsync("Nowhere");
    Step();
    EXPECT_TRUE(missing->isDone);
    EXPECT_TRUE(missing->failed);
}

TEST_F(SceneData, InstantiateATemplateWithAPoseAndCopyALiveObject) {
    auto* parent = GameObject::Create("Parent");
    parent->transform().localPosition = {0, 10, 0};
    const Template* lamp = Template::Find("Test Lamp");
    ASSERT_NE(lamp, nullptr);
    EXPECT_EQ(Template::WithLabel("props").size(), 1u);
    journal.clear();
    // The position given is in world space: under a parent at y = 10 the object still ends at y =
    // 2, which makes its local y -8.
    GameObject* made =
        Object::Instantiate(*lamp, Vector3(1, 2, 3), EulerRotation({0, 45, 0}), &parent->transform());
    EXPECT_THAT(journal, ElementsAre("lamp.Awake", "lamp.OnEnable")) << "awake inside Instantiate";
    EXPECT_EQ(made->transform().parent(), &parent->transform());
    EXPECT_NEAR(made->transform().position().y, 2.f, 1e-5f);

    // Changes the live object after it was built, so the copy must take its values from the object
    // and not from the template.
    made->GetComponent<Probe>()->number = 5;
    GameObject* copy = Object::Instantiate(*made, &parent->transform());
    auto* copied = copy->GetComponent<Probe>();
    EXPECT_EQ(copied->number, 5);
    // The original's target is its own Bulb; the copy's target has to be the Bulb that was copied
    // along with it.
    EXPECT_EQ(copied->target->transform().parent(), &copy->transform())
        << "inside references point into the copy";
    // This partner sits on the parent, outside the copied tree, so the copy keeps pointing to the
    // same component.
    made->GetComponent<Probe>()->partner = Ref<Probe>(parent->AddComponent<Probe>());
    GameObject* second = Object::Instantiate(*made);
    EXPECT_EQ(second->GetComponent<Probe>()->partner.Get(), parent->GetComponent<Probe>())
        << "outside references stay";
}

TEST_F(SceneData, SceneLoadedHandlersOfAComponentGoWhenItIsDisabledOrDestroyed) {
    auto* probe = GameObject::Create("Listener")->AddComponent<Probe>();
    // Without this the first load would destroy the listener together with the old scene, and
    // disabling it could not be tested.
    Object::DontDestroyOnLoad(&probe->gameObject());
    int calls = 0;
    // Passing the component ties the handler's life to it, so no explicit unsubscribe is needed.
    SceneManager::sceneLoaded().Subscribe(*probe, [&](Scene&) { ++calls; });
    SceneManager::LoadScene("Ward");
    // Disabling drops the handler for good: the second load leaves calls at 1, and Count() shows
    // that the entry itself is gone.
    probe->SetEnabled(false);
    SceneManager::LoadScene("Ward");
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(SceneManager::sceneLoaded().Count(), 0u);
}

} // namespace

namespace {

// Templates that instance one another must be refused where the chain closes, not built until
// the stack runs out; everything outside the refused instance is still built.
TEST_F(SceneData, ATemplateThatInstancesItselfIsRefusedWithItsChainLogged) {
    // "Self" closes its chain in one step. The ring takes two and closes through a merged
    // instance, so both ways of instancing are covered.
    Template::RegisterFromText(R"(<templates>
      <template name="Self"><object name="Self"><object name="Kept"/><instance template="Self"/></object></template>
      <template name="Ring A"><object name="A"><instance template="Ring B"/></object></template>
      <template name="Ring B"><object name="B"><instance template="Ring A" merge="true"/></object></template>
    </templates>)");
    // builtChild names an object outside the refused instance; finding it shows that the rest of
    // the template was built.
    struct Case {
        const char* name;
        const char* refusal;
        const char* builtChild;
    };
    const Case cases[] = {
        {"Self", "SceneBuilder::ReadChildren::Template 'Self' is not instanced in Self: it instances itself (Self > Self).",
         "Kept"},
        {"Ring A",
         "SceneBuilder::ReadChildren::Template 'Ring A' is not instanced in B: it instances itself (Ring A > Ring B > "
         "Ring A).",
         "B"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Lines from the previous case would spoil the exact count of one below.
        logs.Clear();
        GameObject* made = Object::Instantiate(*Template::Find(c.name));
        ASSERT_NE(made, nullptr);
        EXPECT_TRUE(logs.Contains(c.refusal, LogLevel::Error));
        EXPECT_EQ(logs.Lines().size(), 1u) << "refused once, nothing else wrong";
        EXPECT_NE(made->transform().Find(c.builtChild), nullptr);
    }
}

TEST_F(SceneData, TemplatesNestedTooDeeplyAreRefused) {
    std::string text = "<templates>";
    std::string chain;
    // Builds Level 0 to Level 39, each holding an object L0 to L39 and an instance of the next
    // level.
    for (int i = 0; i < 40; ++i) {
        const std::string level = std::to_string(i);
        text += "<template name=\"Level " + level + "\"><object name=\"L" + level + "\"><instance template=\"Level " +
                std::to_string(i + 1) + "\"/></object></template>";
        // Collects the names of levels 0 to 31, the part of the chain the message lists before the
        // refused Level 32.
        if (i < 32) chain += "Level " + level + " > ";
    }
    // The last level exists and instances nothing, so the chain is complete and has no cycle;
    // depth is the only ground for refusal.
    text += "<template name=\"Level 40\"><object name=\"Bottom\"/></template></templates>";
    Template::RegisterFromText(text);
    // The outermost object is still returned, because the refusal affects only the instance that
    // goes too deep.
    ASSERT_NE(Object::Instantiate(*Template::Find("Level 0")), nullptr);
    EXPECT_TRUE(logs.Contains("SceneBuilder::ReadChildren::Template 'Level 32' is not instanced in L31: templates "
                              "nest too deeply (" + chain + "Level 32).",
                              LogLevel::Error));
    // Levels 0 to 31 make 32 nested templates that are built; the 33rd is refused, and with it
    // everything further down to Bottom.
    EXPECT_NE(GameObject::Find("L31"), nullptr);
    EXPECT_EQ(GameObject::Find("L32"), nullptr);
    EXPECT_EQ(GameObject::Find("Bottom"), nullptr);
}

} // namespace
