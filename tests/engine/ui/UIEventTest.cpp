/*
 * Builds small scenes from XML, fires their events and reads from a shared journal which listeners
 * ran, in what order and with which arguments. Listeners written in the scene are found by path,
 * component type and method name, which works because the helper types are registered here under
 * those names. Failed lookups are checked through the log, and listeners added by code through the
 * same journal.
 */
#include "engine/ui/UIEvent.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneBuilder.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "support/EngineTest.h"
#include "support/Probe.h"

#include <gmock/gmock.h>

using namespace Engine;
using ::testing::ElementsAre;
using Testing::Probe;

namespace {

// One event without an argument and one with a float, so that both fixed and passed-on arguments
// can be checked.
class EventSource : public Behaviour {
public:
    UIEvent<> fired;
    UIEvent<float> changed;
};

// The field names must match those in the scene texts, since the listeners are read into the
// events through them.
ENGINE_REGISTER_TYPE(EventSource, Engine::Behaviour, "Testing.EventSource") {
    type.Field("fired", &EventSource::fired).Field("changed", &EventSource::changed);
}

// Takes a component as a listener's argument.
class Chooser : public Engine::Behaviour {
public:
    // A null argument writes "chose none", so a call made with a missing component can be told
    // from a call that was never made.
    void Choose(Probe* chosen) { Probe::journal().push_back("chose " + (chosen ? chosen->label : "none")); }
};

ENGINE_REGISTER_TYPE(Chooser, Engine::Behaviour, "Testing.Chooser") {
    type.Method("Choose", &Chooser::Choose);
}

// Paths start at the object that holds the event: ".." is Menu, "/Menu" is looked up from the top,
// and "../Missing" names a child that Menu doesn't have. A dynamic listener takes the value given
// to Invoke, the others their written argument.
constexpr const char* sceneText = R"(<scene>
  <object name="Menu">
    <component type="Testing.Probe"><field name="label" value="menu"/></component>
    <object name="Source">
      <component type="Testing.EventSource">
        <field name="fired">
          <listener target=".." component="Testing.Probe" method="Ping"/>
          <listener target="/Menu" component="Testing.Probe" method="Say" argument="hello"/>
          <listener target="../Missing" component="Testing.Probe" method="Ping"/>
          <listener target=".." component="Testing.Probe" method="NoSuchMethod"/>
        </field>
        <field name="changed">
          <listener target=".." component="Testing.Probe" method="Add" dynamic="true"/>
          <listener target=".." component="Testing.Probe" method="Add" argument="3"/>
        </field>
      </component>
    </object>
  </object>
</scene>)";

// Destroys its own object, as a button closing its menu for good might.
class Vanisher : public Engine::Behaviour {
public:
    void Vanish() { Object::DestroyImmediate(&gameObject()); }
};

ENGINE_REGISTER_TYPE(Vanisher, Engine::Behaviour, "Testing.Vanisher") {
    type.Method("Vanish", &Vanisher::Vanish);
}

class UIEvents : public Testing::EngineTest {
protected:
    // Needs the active scene of the fixture's world. The pointer belongs to the scene and is valid
    // only as long as the Source object exists.
    EventSource* Build() {
        document.load_string(sceneText);
        SceneBuilder::BuildScene(document.child("scene"), world->activeScene());
        return GameObject::Find("Menu/Source")->GetComponent<EventSource>();
    }
    pugi::xml_document document;
    // This is a reference to the one journal that the probes share, so a case clears it right
    // before the call it wants to observe.
    std::vector<std::string>& journal = Probe::journal();
};

TEST_F(UIEvents, SceneListenersCallMethodsByNameAndMissingTargetsAreLogged) {
    EventSource* source = Build();
    // Listeners are counted as written, including the two that can't be resolved.
    ASSERT_EQ(source->fired.GetPersistentEventCount(), 4);
    journal.clear();
    source->fired.Invoke();
    EXPECT_THAT(journal, ElementsAre("menu.Ping", "menu.Say hello"));
    EXPECT_TRUE(
        logs.Contains("PersistentListener::Invoke::No object for Testing.Probe.Ping on '../Missing'."));
    // The message for the fourth listener also shows that the failed third one didn't end the
    // call.
    EXPECT_TRUE(
        logs.Contains("PersistentListener::Invoke::No method for Testing.Probe.NoSuchMethod on '..'."));

    journal.clear();
    source->changed.Invoke(7.f);
    // The dynamic listener gets the 7, while the second keeps its written 3.
    EXPECT_THAT(journal, ElementsAre("menu.Add 7", "menu.Add 3"));
}

TEST_F(UIEvents, AnObjectArgumentCanNameWhichOfItsComponentsIsMeant) {
    document.load_string(R"(<scene><object name="Menus">
      <component type="Testing.Probe"><field name="label" value="first"/></component>
      <component type="Testing.SpecialProbe"><field name="label" value="special"/></component>
      <component type="Testing.Chooser"/>
      <object name="Source"><component type="Testing.EventSource"><field name="fired">
        <listener target=".." component="Testing.Chooser" method="Choose" argument=".."/>
        <listener target=".." component="Testing.Chooser" method="Choose" argument=".." argumentComponent="Testing.SpecialProbe"/>
        <listener target=".." component="Testing.Chooser" method="Choose" argument=".." argumentComponent="Testing.Nothing"/>
      </field></component></object>
    </object></scene>)");
    SceneBuilder::BuildScene(document.child("scene"), world->activeScene());
    journal.clear();
    GameObject::Find("Menus/Source")->GetComponent<EventSource>()->fired.Invoke();
    // Without argumentComponent the first matching component on the object is passed, with it the
    // named one. The third listener can't find its component and is skipped: "chose none" must not
    // appear.
    EXPECT_THAT(journal, ElementsAre("chose first", "chose special"));
    EXPECT_TRUE(logs.Contains(
        "PersistentListener::Invoke::Can't read argument '..' for Testing.Chooser.Choose on '..'."));
}

TEST_F(UIEvents, PersistentListenersRunFirstAndSurviveRemoveAllListeners) {
    EventSource* source = Build();
    journal.clear();
    auto first =
        source->changed.AddListener([&](float v) { journal.push_back("code " + std::to_string(int(v))); });
    source->changed.AddListener([&](float) { journal.push_back("code again"); });
    // Removal goes by the handle that AddListener returned, so the other code listener stays.
    source->changed.RemoveListener(first);
    source->changed.Invoke(1.f);
    EXPECT_THAT(journal, ElementsAre("menu.Add 1", "menu.Add 3", "code again"));

    // Clears the listeners added by code but leaves the two from the scene, which are part of the
    // object's data.
    source->changed.RemoveAllListeners();
    journal.clear();
    source->changed.Invoke(2.f);
    EXPECT_THAT(journal, ElementsAre("menu.Add 2", "menu.Add 3"));
    EXPECT_EQ(source->changed.GetPersistentEventCount(), 2);
}

TEST_F(UIEvents, AListenerMayDestroyTheWidget) {
    document.load_string(R"(<scene><object name="Button">
      <component type="Testing.Vanisher"/>
      <component type="Testing.EventSource"><field name="fired">
        <listener target="" component="Testing.Vanisher" method="Vanish"/>
      </field></component>
    </object></scene>)");
    SceneBuilder::BuildScene(document.child("scene"), world->activeScene());
    auto* source = GameObject::Find("Button")->GetComponent<EventSource>();
    journal.clear();
    // The lambda uses just the fixture's journal, so it can still run after the button is gone.
    source->fired.AddListener([&] { journal.push_back("code after the scene's listener"); });
    // The scene's listener runs first and destroys the object that owns this event, yet the code
    // listener must still be called. After this line the source pointer is dangling and must not
    // be used.
    source->fired.Invoke();
    EXPECT_FALSE(GameObject::Find("Button"));
    EXPECT_THAT(journal, ElementsAre("code after the scene's listener"));
}

TEST_F(UIEvents, ACopyKeepsItsListenersPointingIntoTheCopy) {
    Build();
    GameObject* copy = Object::Instantiate(*GameObject::Find("Menu"));
    copy->GetComponent<Probe>()->label = "copy";
    journal.clear();
    // Source is looked up under the copy, because the original menu has a child of the same name.
    // Had the copied listeners kept the original objects, the journal would say "menu" instead of
    // "copy".
    copy->transform().Find("Source")->gameObject().GetComponent<EventSource>()->changed.Invoke(5.f);
    EXPECT_THAT(journal, ElementsAre("copy.Add 5", "copy.Add 3"));
}

} // namespace
