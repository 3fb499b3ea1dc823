/*
 * Moves the avatar and checks that the overhead camera stands 11 above it after the same step, and
 * that the camera's component switches itself off when there is no avatar.
 */
#include "world/NavMenuCameraController.h"

#include "core/Globals.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "support/EngineTest.h"
#include "world/PlayerManager.h"

using namespace Engine;

namespace {

using NavMenuCameraControllerTest = Testing::EngineTest;

TEST_F(NavMenuCameraControllerTest, TheOverheadCameraFollowsTheAvatarAndGivesUpWithoutOne) {
    auto* player = GameObject::Create("Managers")->AddComponent<Velmora::PlayerManager>();
    player->avatar = GameObject::Create("PlayerAvatar");
    auto* overhead = GameObject::Create("NavMenu Camera")->AddComponent<Velmora::NavMenuCameraController>();
    player->avatar->transform().SetPosition({1, 0, 2});
    Step();
    EXPECT_EQ(overhead->transform().position(), Vector3(1, 11, 2));
    player->avatar->transform().SetPosition({-3, 0, 5});
    Step();
    EXPECT_EQ(overhead->transform().position(), Vector3(-3, 11, 5)) << "in the same frame as the avatar moves";

    // Switched off and on because the avatar is looked for on enabling; no step is needed before
    // the component is found disabled again.
    overhead->SetEnabled(false);
    player->avatar = nullptr;
    overhead->SetEnabled(true);
    EXPECT_FALSE(overhead->enabled());
}

} // namespace
