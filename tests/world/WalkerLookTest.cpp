#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Template.h"
#include "engine/core/Transform.h"
#include "support/EngineTest.h"
#include "world/DisableableMouseLook.h"
#include "world/InteractiveObject.h"
#include "world/InteractivePlayer.h"
#include "world/Walker.h"

using Engine::GameObject;
using Velmora::Walker;

namespace {

class WalkerLookTest : public Testing::EngineTest {
protected:
    // A shipped body, standing still, so that only the head-look moves.
    Walker& Body() {
        GameObject* body = Engine::Object::Instantiate(*Engine::Template::Find("WomanCasual"));
        Step();
        return *body->GetComponent<Walker>();
    }
    static float Weight(const Walker& walker) { return walker.animator->GetLookAtWeight(); }
    static GameObject& Thing(const std::string& name, const Engine::Vector3& at) {
        GameObject* object = GameObject::Create(name);
        object->transform().SetPosition(at);
        return *object;
    }
};

// Names find a scene object, else the last interactive object of that name; "none" and "" clear the
// look, "player" waits for an avatar and an unknown name is logged.
TEST_F(WalkerLookTest, ALookNameFindsASceneObjectOrTheLastInteractiveObjectOfThatName) {
    Walker& walker = Body();
    GameObject& window = Thing("Window", {1.f, 1.5f, 2.f});
    Thing("First Poster", {0.f, 1.5f, 2.f}).AddComponent<Velmora::InteractiveObject>()->objectName = "poster";
    GameObject& second = Thing("Second Poster", {0.5f, 1.5f, 2.f});
    second.AddComponent<Velmora::InteractiveObject>()->objectName = "poster";
    Step();

    walker.SetLookAtTarget("Window");
    EXPECT_EQ(walker.lookTarget.Get(), &window.transform());
    walker.lookTarget = nullptr;
    walker.SetLookAtTarget("poster");
    EXPECT_EQ(walker.lookTarget.Get(), &second.transform());
    walker.lookTarget = nullptr;
    walker.SetLookAtTarget("none");
    EXPECT_FALSE(walker.lookTarget);
    walker.SetLookAtTarget("player");
    EXPECT_TRUE(logs.Contains("Conversationalist::SetWalkerParameters::Cannot lookAt player, player hasn't spawned yet."));
    walker.SetLookAtTarget("Nowhere");
    EXPECT_TRUE(logs.Contains("Conversationalist::SetWalkerParameters::Couldn't find the request look target Nowhere"));
}

// The head turns to a target over 0.3 s; a new target waits until the head has turned away from
// the old one over 0.2 s; a target beyond 4 m is looked away from.
TEST_F(WalkerLookTest, TheHeadTurnsToItsTargetAndAwayBeforeTakingAnother) {
    Walker& walker = Body();
    GameObject& near = Thing("Near", {0.f, 1.5f, 2.f});
    GameObject& other = Thing("Other", {1.f, 1.5f, 2.f});
    walker.SetLookTarget(&near.transform());
    Step(20, 1.f / 60.f);
    EXPECT_FLOAT_EQ(Weight(walker), 1.f);

    walker.SetLookTarget(&other.transform());
    Step(6, 1.f / 60.f);
    EXPECT_EQ(walker.lookTarget.Get(), &near.transform()) << "still turning away";
    EXPECT_LT(Weight(walker), 1.f);
    Step(10, 1.f / 60.f);
    EXPECT_EQ(walker.lookTarget.Get(), &other.transform());
    Step(30, 1.f / 60.f);
    EXPECT_FLOAT_EQ(Weight(walker), 1.f);

    other.transform().SetPosition({0.f, 1.5f, 6.f});
    Step(30, 1.f / 60.f);
    EXPECT_FLOAT_EQ(Weight(walker), 0.f);
    EXPECT_FALSE(walker.looking);
}

// The player's avatar turns the view to a named target; without a walker it only logs.
TEST_F(WalkerLookTest, ThePlayerTurnsTheViewToANamedTarget) {
    auto* lonely = GameObject::Create("Statue")->AddComponent<Velmora::InteractivePlayer>();
    lonely->SetWalkerLookAtTarget("Window");
    EXPECT_TRUE(logs.Contains("Statue::InteractivePlayer::SetWalkerLookAtTarget::Tried to look at Window but there's no walker here."));

    GameObject* avatar = Engine::Object::Instantiate(*Engine::Template::Find("PlayerMale"));
    Velmora::DisableableMouseLook::rotatingObject = GameObject::Create("Camera Carrier");
    Step();
    Thing("Window", {3.f, 1.5f, 4.f});
    auto* player = avatar->GetComponent<Velmora::InteractivePlayer>();
    ASSERT_NE(player, nullptr) << "the player's bodies carry it";
    player->SetWalkerLookAtTarget("Window");
    EXPECT_EQ(Velmora::DisableableMouseLook::lastLookAtPoint, Engine::Vector3(3.f, 1.5f, 4.f));
    player->SetWalkerLookAtTarget("Nowhere");
    EXPECT_TRUE(logs.Contains("InteractivePlayer::SetWalkerParameters::Couldn't find the request look target Nowhere"));
}

} // namespace
