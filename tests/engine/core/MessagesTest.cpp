/*
 * Covers calling methods and setting fields by name. SendMessage and BroadcastToAll find receivers
 * by method name and convert the argument to the parameter's type, and the journal shows who was
 * reached. The last test goes through the type descriptor directly, which turns text into field
 * values and back.
 */
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "support/EngineTest.h"
#include "support/Probe.h"

#include <gmock/gmock.h>

using namespace Engine;
using Testing::Probe;
using ::testing::ElementsAre;

namespace {

class Messages : public Testing::EngineTest {
protected:
    std::vector<std::string>& journal = Probe::journal();
};

TEST_F(Messages, SendMessageCallsEveryComponentWithTheMethodAndConvertsItsArgument) {
    auto* object = GameObject::Create("Thing");
    object->AddComponent<Probe>()->label = "a";
    // Two components of the same type on one object both receive each message, in the order they
    // were added.
    object->AddComponent<Probe>()->label = "b";
    journal.clear();
    EXPECT_TRUE(object->SendMessage("Say", std::string("hi")));
    EXPECT_TRUE(object->SendMessage("Add", 2.0));
    // The double 2.0 and the text "3" both arrive converted, as the journal's "2" and "3" show.
    EXPECT_TRUE(object->SendMessage("Add", std::string("3")));
    EXPECT_THAT(journal, ElementsAre("a.Say hi", "b.Say hi", "a.Add 2", "b.Add 2", "a.Add 3", "b.Add 3"));
}

TEST_F(Messages, AMissingReceiverIsAnErrorOnlyWhenOneIsRequired) {
    auto* object = GameObject::Create("Thing");
    EXPECT_FALSE(object->SendMessage("Nobody", {}, SendMessageOptions::DontRequireReceiver));
    EXPECT_TRUE(logs.Lines().empty());
    EXPECT_FALSE(object->SendMessage("Nobody"));
    EXPECT_TRUE(logs.Contains("SendMessage Nobody has no receiver on Thing!", LogLevel::Error));
}

TEST_F(Messages, BroadcastToAllReachesEveryActiveObjectOfEveryLoadedScene) {
    auto* root = GameObject::Create("Root");
    auto* child = GameObject::Create("Child", &root->transform());
    auto* hidden = GameObject::Create("Hidden");
    auto* kept = GameObject::Create("Kept");
    // Moves this object into the persistent scene, so the broadcast has to cover more than the
    // active one.
    Object::DontDestroyOnLoad(kept);
    child->AddComponent<Probe>()->label = "child";
    hidden->AddComponent<Probe>()->label = "hidden";
    kept->AddComponent<Probe>()->label = "kept";
    hidden->SetActive(false);
    journal.clear();
    world->BroadcastToAll("Ping");
    EXPECT_THAT(journal, ElementsAre("child.Ping", "kept.Ping"));
}

TEST_F(Messages, TypeDescriptorsSetFieldsFromTextAndRefuseBadText) {
    auto* probe = GameObject::Create("Thing")->AddComponent<Probe>();
    const TypeDescriptor& type = probe->GetType();
    EXPECT_EQ(type.fullName, "Testing.Probe");
    EXPECT_EQ(type.base()->fullName, "Engine.Behaviour");
    EXPECT_TRUE(type.FindField("speed")->setText(*probe, "1.5"));
    EXPECT_FLOAT_EQ(probe->speed, 1.5f);
    // Text that does not convert returns false and leaves the field at its old value, here 0.
    EXPECT_FALSE(type.FindField("number")->setText(*probe, "many"));
    EXPECT_EQ(probe->number, 0);
    EXPECT_TRUE(type.FindField("enabled")->setText(*probe, "False")) << "inherited from Behaviour";
    EXPECT_FALSE(probe->enabled());
    // getTexts returns a list because a field may hold several values; a single value is its first
    // entry.
    EXPECT_EQ(type.FindField("enabled")->getTexts(*probe).front(), "False");
    // Comparing addresses shows that the short name leads to the very descriptor the component
    // reports.
    EXPECT_EQ(TypeRegistry::Find("Probe"), &type);
}

} // namespace
