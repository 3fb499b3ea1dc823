#include "world/FacePlayer.h"
#include "world/LookAt.h"

#include "core/Globals.h"
#include "engine/core/GameObject.h"
#include "engine/input/InputInjector.h"
#include "engine/physics/BoxCollider.h"
#include "support/EngineTest.h"
#include "world/CurtainOpener.h"
#include "world/PlayerManager.h"

#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>

using Engine::GameObject;
using Engine::Vector3;

namespace {

class FacingTest : public Testing::EngineTest {
protected:
    FacingTest() {
        player = GameObject::Create("Managers")->AddComponent<Velmora::PlayerManager>();
        head = GameObject::Create("AttachToPlayerHead");
    }

    Velmora::PlayerManager* player = nullptr;
    GameObject* head = nullptr;
};

// The front (the side away from the forward axis) turns to the head; locked, about the vertical
// axis only, wherever the head is, and not at all while the head is right above.
TEST_F(FacingTest, TheObjectsFrontTurnsToThePlayersHead) {
    auto* sign = GameObject::Create("Sign")->AddComponent<Velmora::FacePlayer>();
    sign->transform().SetPosition({1.f, 1.f, 1.f});
    head->transform().SetPosition({1.f, 1.7f, 3.f});
    Step();
    // No head yet: nothing turns.
    EXPECT_LT(glm::distance(sign->transform().forward(), Vector3(0.f, 0.f, 1.f)), 1e-5f);

    player->headAttachment = head;
    struct Case {
        const char* name;
        Vector3 head;
        bool locked;
        Vector3 forward;
    };
    const Case cases[] = {
        {"level", {1.f, 1.7f, 3.f}, true, {0.f, 0.f, -1.f}},
        {"below, locked", {4.f, -2.f, 1.f}, true, {-1.f, 0.f, 0.f}},
        {"free", {1.f, 3.f, 3.f}, false, glm::normalize(Vector3(0.f, -2.f, -2.f))},
        {"right above, locked", {1.f, 5.f, 1.f}, true, glm::normalize(Vector3(0.f, -2.f, -2.f))},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        head->transform().SetPosition(c.head);
        sign->lockYrotation = c.locked;
        Step();
        EXPECT_LT(glm::distance(sign->transform().forward(), c.forward), 1e-4f);
    }
}

TEST_F(FacingTest, WithoutInstantTurningTheObjectTurnsByItsSpeedEachFrame) {
    player->headAttachment = head;
    head->transform().SetPosition({0.f, 0.f, -5.f}); // the front already faces it
    auto* sign = GameObject::Create("Sign")->AddComponent<Velmora::FacePlayer>();
    sign->isInstant = false;
    sign->rotationSpeed = 6.f;
    head->transform().SetPosition({5.f, 0.f, 0.f});
    Step(1, 0.1f);
    // A 90-degree turn, 0.6 of the way.
    const float turned = glm::degrees(glm::angle(sign->transform().rotation()));
    EXPECT_NEAR(turned, 54.f, 1.f);
}

// A click goes to the clickable object whose child the view meets within 5 m, and to nothing
// further away.
TEST_F(FacingTest, AClickAlongTheHeadsViewOpensTheCurtainItMeets) {
    auto* viewer = GameObject::Create("Learner")->AddComponent<Velmora::LookAt>();
    viewer->Head = &head->transform();
    auto* curtain = GameObject::Create("Curtain")->AddComponent<Velmora::CurtainOpener>();
    GameObject* cloth = GameObject::Create("Cloth", &curtain->transform());
    cloth->AddComponent<Engine::BoxCollider>();
    curtain->transform().SetPosition({0.f, 1.f, 4.f});
    head->transform().SetPosition({0.f, 1.f, 0.f});
    Step();

    Step(5); // no click, nothing happens
    EXPECT_TRUE(curtain->open);
    Engine::InputInjector::PressMouseButton(0);
    Step();
    Engine::InputInjector::ReleaseMouseButton(0);
    Step();
    EXPECT_FALSE(curtain->open);
    EXPECT_TRUE(logs.Contains("Velmora.LookAt::Update:: Test"));

    curtain->transform().SetPosition({0.f, 1.f, 6.f});
    Step();
    Engine::InputInjector::PressMouseButton(0);
    Step();
    Engine::InputInjector::ReleaseMouseButton(0);
    Step();
    EXPECT_FALSE(curtain->open);
}

} // namespace
