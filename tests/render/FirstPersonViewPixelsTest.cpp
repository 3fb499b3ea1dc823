#include "render/RenderTest.h"

#include "core/Globals.h"
#include "core/UserSettings.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Template.h"
#include "engine/core/Transform.h"
#include "engine/input/InputInjector.h"
#include "engine/math/Mathf.h"
#include "world/DisableableMouseLook.h"
#include "world/InteractiveChair.h"
#include "world/PlayerManager.h"
#include "world/PlayerSitter.h"

#include <functional>

namespace Testing {
namespace {

using Velmora::DisableableMouseLook;

// The learner's own view of the ward: the shipped player body stands at the nurses' station and the
// scene's camera hangs from its head, turned by the mouse (the gamer scheme turns it without a swipe).
class FirstPersonViewPixelsTest : public RenderTest {
protected:
    FirstPersonViewPixelsTest() {
        Velmora::UserSettings::gamerControls = true;
        EXPECT_TRUE(Engine::SceneManager::LoadScene("Ward"));
        player = Engine::GameObject::Create("Managers")->AddComponent<Velmora::PlayerManager>();
        const Engine::Template* body = Engine::Template::Find("PlayerMale");
        EXPECT_NE(body, nullptr);
        avatar = Engine::Object::Instantiate(*body, {-2.3f, 0.f, -3.4f}, Engine::EulerRotation({0.f, 180.f, 0.f}));
        carrier = Engine::GameObject::Find("AttachToPlayerHead");
        Step(2);
    }

    // Share of the picture's pixels that differ between two frames by more than a little.
    static float Changed(const Engine::PixelImage& a, const Engine::PixelImage& b) {
        int changed = 0;
        for (int y = 0; y < Height; y += 4)
            for (int x = 0; x < Width; x += 4)
                changed += !Near(PixelAt(a, static_cast<float>(x), static_cast<float>(y)),
                                 PixelAt(b, static_cast<float>(x), static_cast<float>(y)), 12);
        return static_cast<float>(changed) / static_cast<float>((Width / 4) * (Height / 4));
    }

    bool StepUntil(const std::function<bool()>& done) {
        for (int frame = 0; frame < 900 && !done(); ++frame) Step();
        return done();
    }

    Velmora::PlayerManager* player = nullptr;
    Engine::GameObject* avatar = nullptr;
    Engine::GameObject* carrier = nullptr;
};

// Moving the mouse turns what the learner sees, and turns the body with it.
TEST_F(FirstPersonViewPixelsTest, TheViewFollowsTheMouse) {
    ASSERT_NE(carrier, nullptr);
    ASSERT_EQ(player->avatar.Get(), avatar);
    ASSERT_FALSE(DisableableMouseLook::mouseLookPaused);
    const Engine::PixelImage before = StepAndCapture(1);
    for (int i = 0; i < 20; ++i) {
        Engine::InputInjector::MovePointerBy({3.f, 0.f});
        Step();
    }
    const Engine::PixelImage turned = StepAndCapture(20);
    EXPECT_NEAR(Engine::Mathf::DeltaAngle(180.f, carrier->transform().eulerAngles().y), 60.f, 3.f);
    EXPECT_NEAR(avatar->transform().eulerAngles().y, carrier->transform().eulerAngles().y, 0.01f);
    EXPECT_GT(Changed(before, turned), 0.3f);
    // Still again, the picture stays as it is.
    EXPECT_LT(Changed(turned, StepAndCapture(5)), 0.02f);
}

// Seated at the station the learner's eye is well below a standing one at the same place, facing
// the same way, and what the learner sees changes with it.
TEST_F(FirstPersonViewPixelsTest, TheEyeSitsLowerInAChair) {
    auto* chair = Engine::GameObject::Find("Nurses Station Chair")->GetComponent<Velmora::InteractiveChair>();
    ASSERT_NE(chair, nullptr);
    auto* sitter = avatar->GetComponent<Velmora::PlayerSitter>();
    ASSERT_NE(sitter, nullptr);
    chair->interactingEntity = avatar;
    for (const auto& [verb, handler] : chair->getMenuOptions(false))
        if (verb == "sit") handler(nullptr);
    ASSERT_TRUE(StepUntil([&] { return sitter->sitComplete; }));
    const Engine::PixelImage seated = StepAndCapture(30);
    const float seatedEye = carrier->transform().position().y;
    const Engine::Quaternion facing = avatar->transform().rotation();
    const Engine::Vector3 place = avatar->transform().position();

    sitter->standUp();
    ASSERT_TRUE(StepUntil([&] { return sitter->currentState == Velmora::Sitter::State::Standing; }));
    avatar->transform().SetPositionAndRotation(place, facing);
    DisableableMouseLook::rotationY = 0.f;
    DisableableMouseLook::ResetFacing();
    const Engine::PixelImage standing = StepAndCapture(30);
    const float standingEye = carrier->transform().position().y;
    EXPECT_LT(seatedEye, standingEye - 0.3f);
    EXPECT_GT(Changed(seated, standing), 0.1f);
}

} // namespace
} // namespace Testing
