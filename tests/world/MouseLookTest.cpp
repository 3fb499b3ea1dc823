/*
 * Drives the mouse look by injected pointer movement, one stepped frame at a time, and reads the
 * result from the rotations of two objects: the carrier that holds the view and the avatar below
 * it. Limits, pitch, pause and targets are static fields of DisableableMouseLook, so the fixture
 * fills them before a test starts and tests change them directly. The second fixture builds on the
 * first and adds a navigation mesh, an animator, a sitter and furniture, then follows the player
 * down onto a chair or bed and up again, checking the view's limits at the stages between.
 */
#include "core/Globals.h"
#include "core/UserSettings.h"
#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/input/InputInjector.h"
#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"
#include "engine/navigation/NavMesh.h"
#include "engine/navigation/NavMeshAgent.h"
#include "support/EngineTest.h"
#include "support/NavGeometry.h"
#include "world/DisableableMouseLook.h"
#include "world/ControlSchemeHandler.h"
#include "world/InteractiveBed.h"
#include "world/PlayerManager.h"
#include "world/PlayerSitter.h"
#include "world/PlayerWalker.h"

#include <glm/geometric.hpp>

#include <cmath>
#include <functional>
#include <vector>

using Engine::GameObject;
using Engine::InputInjector;
using Velmora::DisableableMouseLook;

namespace {

// The yaw wraps at north: a turn of 40 degrees from 350 reads as 30. Differences between yaws
// therefore go through DeltaAngle, which gives the signed shortest way round; plain subtraction
// fits only where two yaws should be equal.
float Yaw(const GameObject& object) {
    return object.transform().eulerAngles().y;
}

// A carrier with the mouse look and an avatar at `avatarYaw`, in the gamer scheme where the mouse
// turns the view without a swipe.
class MouseLookTest : public Testing::EngineTest {
protected:
    // The order matters at the end: Unpause leaves the view paused while the player manager has no
    // avatar, so the avatar is assigned first. Without that no test here would see the view turn.
    MouseLookTest() {
        Velmora::UserSettings::gamerControls = true;
        player = GameObject::Create("Managers")->AddComponent<Velmora::PlayerManager>();
        avatar = GameObject::Create("Avatar");
        carrier = GameObject::Create("AttachToPlayerHead");
        carrier->AddComponent<DisableableMouseLook>();
        DisableableMouseLook::rotatingObject = carrier;
        DisableableMouseLook::xRotatingObject = avatar;
        player->avatar = avatar;
        DisableableMouseLook::Unpause();
    }

    // Sets both objects, so a test starts with no offset between view and body. Neither has a
    // parent here, so the local rotation is also what Yaw reads.
    void FaceAvatar(float yaw) {
        avatar->transform().localRotation = Engine::EulerRotation({0.f, yaw, 0.f});
        carrier->transform().localRotation = avatar->transform().localRotation;
    }

    // Moves the mouse `dx`, `dy` pixels a frame for `frames` frames, then lets the smoothing settle;
    // the carrier's yaw after each frame.
    std::vector<float> Drag(float dx, float dy, int frames) {
        // Returns `frames` + 30 yaws, one per stepped frame. The yaw before the first step is not
        // among them, so a jump in that very first frame doesn't show in LargestStep.
        std::vector<float> yaws;
        for (int i = 0; i < frames + 30; ++i) {
            // Movement is injected before the step so that the same frame picks it up. The 30
            // frames after the drag get none, which leaves them to the smoothing.
            if (i < frames) InputInjector::MovePointerBy({dx, dy});
            Step();
            yaws.push_back(Yaw(*carrier));
        }
        return yaws;
    }

    // The largest change of the carrier's yaw between two frames, across north included.
    static float LargestStep(const std::vector<float>& yaws) {
        // From 359 to 1 counts as 2 degrees, not 358. With fewer than two yaws the result is 0.
        float largest = 0.f;
        for (std::size_t i = 1; i < yaws.size(); ++i)
            largest = std::max(largest, std::fabs(Engine::Mathf::DeltaAngle(yaws[i - 1], yaws[i])));
        return largest;
    }

    // Filled by the constructor. The derived fixture adds its components to this same avatar.
    Velmora::PlayerManager* player = nullptr;
    GameObject* avatar = nullptr;
    GameObject* carrier = nullptr;
};

TEST_F(MouseLookTest, TheViewAndTheAvatarTurnTogetherAcrossNorthWithoutClamping) {
    // Starting at 350 puts north inside the first drag: 350 + 40 ends at a reading of 30.
    FaceAvatar(350.f);
    const std::vector<float> right = Drag(2.f, 0.f, 20); // a degree a pixel: 40 degrees
    EXPECT_NEAR(Engine::Mathf::DeltaAngle(350.f, Yaw(*carrier)), 40.f, 2.f);
    EXPECT_NEAR(Yaw(*avatar), Yaw(*carrier), 0.01f);
    // The drag asks for 2 degrees a frame, so a step of 5 or more means a jump, such as a clamp at
    // 0 or 360 throwing the view to the other side.
    EXPECT_LT(LargestStep(right), 5.f);

    // Goes on from the reading of 30 that the first drag left: 30 - 120 = -90, read as 270, which
    // is 80 degrees left of the starting 350. The error of both drags adds up here, hence the
    // wider tolerance.
    const std::vector<float> left = Drag(-2.f, 0.f, 60); // 120 degrees back across north
    EXPECT_NEAR(Engine::Mathf::DeltaAngle(350.f, Yaw(*carrier)), -80.f, 4.f);
    EXPECT_NEAR(Yaw(*avatar), Yaw(*carrier), 0.01f);
    EXPECT_LT(LargestStep(left), 5.f);
}

TEST_F(MouseLookTest, NarrowYawLimitsHoldAroundTheAvatarOnEitherSideOfNorth) {
    // With the body held still, the view's yaw limits are measured from the avatar's yaw rather
    // than from north.
    DisableableMouseLook::rotateAvatar = false;
    DisableableMouseLook::minimumX = -60.f;
    DisableableMouseLook::maximumX = 60.f;
    // `dx` is in pixels a frame and `expectedOffset` is the signed angle from the avatar to the
    // view, negative to the left.
    struct Case {
        float avatarYaw, dx;
        int frames;
        float expectedOffset;
    };
    // Small turns stay where they are, also when the view's yaw reads across 0/360; big ones stop
    // at the limit.
    for (const Case c : {Case{10.f, -1.f, 20, -20.f}, Case{350.f, 1.f, 20, 20.f}, Case{10.f, -2.f, 60, -60.f},
                         Case{350.f, 2.f, 60, 60.f}, Case{180.f, -2.f, 60, -60.f}}) {
        SCOPED_TRACE(testing::Message() << "avatar at " << c.avatarYaw << ", " << c.dx << " px a frame");
        // The case before may have left the view at a limit, so both objects are lined up again
        // before the next drag.
        FaceAvatar(c.avatarYaw);
        const std::vector<float> yaws = Drag(c.dx, 0.f, c.frames);
        // Twenty frames of 1 px stay inside the limits: from 10 the view ends at -10, which reads
        // as 350, still only 20 degrees off. Sixty frames of 2 px ask for 120 degrees and have to
        // stop at 60. The avatar at 180 covers the same limit far from north.
        EXPECT_NEAR(Engine::Mathf::DeltaAngle(c.avatarYaw, Yaw(*carrier)), c.expectedOffset, 1.5f);
        EXPECT_LT(LargestStep(yaws), 5.f);
        EXPECT_NEAR(Yaw(*avatar), c.avatarYaw, 0.01f);
    }
}

TEST_F(MouseLookTest, PitchStaysWithinItsLimitsWhateverTheInput) {
    // 3000 pixels in total, far beyond what the limit allows, so the pitch must end on the limit
    // exactly and not merely near it.
    Drag(0.f, 50.f, 60);
    // Positive pitch is up. The height of the forward vector is the sine of the pitch, and sin 60
    // is about 0.87, which is why the next check can ask for more than 0.8.
    EXPECT_FLOAT_EQ(DisableableMouseLook::rotationY, 60.f);
    // Looking up turns the carrier's nose up.
    EXPECT_GT(carrier->transform().forward().y, 0.8f);
    Drag(0.f, -50.f, 120);
    EXPECT_FLOAT_EQ(DisableableMouseLook::rotationY, -60.f);
    // The pitch stands at -60 when the lower limit rises to 30, so it is now out of range. It has
    // to be brought up to the new limit although the input still pulls down.
    DisableableMouseLook::minimumY = 30.f;
    Drag(0.f, -50.f, 10);
    EXPECT_FLOAT_EQ(DisableableMouseLook::rotationY, 30.f);
}

TEST_F(MouseLookTest, NoTurningWhilePausedOrWithoutAGamerSchemeOrSwipe) {
    FaceAvatar(0.f);
    DisableableMouseLook::Pause();
    Drag(2.f, 2.f, 20);
    EXPECT_NEAR(Engine::Mathf::DeltaAngle(0.f, Yaw(*carrier)), 0.f, 0.01f);

    // Unpausing first makes sure that the second drag is stopped by the control scheme and not by
    // the pause.
    DisableableMouseLook::Unpause();
    Velmora::UserSettings::gamerControls = false;
    Drag(2.f, 2.f, 20);
    EXPECT_NEAR(Engine::Mathf::DeltaAngle(0.f, Yaw(*carrier)), 0.f, 0.01f);
    // The pitch must not have gathered during either drag, or the view would jump once turning is
    // allowed again.
    EXPECT_FLOAT_EQ(DisableableMouseLook::rotationY, 0.f);
}

TEST_F(MouseLookTest, UnpausingBeforeThereIsAnAvatarOrAPlayerManagerLeavesTheViewPaused) {
    player->avatar = nullptr;
    DisableableMouseLook::Pause();
    // Set after Pause, so that the zero found below can only come from Unpause: it forgets the
    // last point even when it leaves the view paused.
    DisableableMouseLook::lastLookAtPoint = {1.f, 2.f, 3.f};
    DisableableMouseLook::Unpause();
    EXPECT_TRUE(DisableableMouseLook::mouseLookPaused);
    EXPECT_EQ(DisableableMouseLook::lastLookAtPoint, Engine::Vector3(0.f));

    Velmora::Globals::playerManager = nullptr;
    DisableableMouseLook::Unpause();
    EXPECT_TRUE(DisableableMouseLook::mouseLookPaused) << "no player manager";

    // With manager and avatar both back, the same call succeeds, which pins the two refusals above
    // on what was missing.
    Velmora::Globals::playerManager = player;
    player->avatar = avatar;
    DisableableMouseLook::Unpause();
    EXPECT_FALSE(DisableableMouseLook::mouseLookPaused);
}

TEST_F(MouseLookTest, LookingAtNearlyTheSamePointTwiceTurnsOnceUnlessForced) {
    GameObject* first = GameObject::Create("First");
    first->transform().SetPosition({0.f, 1.f, 5.f});
    GameObject* second = GameObject::Create("Second");
    // Only 0.1 to the side of the first point, near enough to count as the same one.
    second->transform().SetPosition({0.1f, 1.f, 5.f});
    GameObject* above = GameObject::Create("Above");
    above->transform().SetPosition({5.f, 5.f, 0.f});

    // The carrier still stands at the origin, so the angles below follow from the points'
    // coordinates alone.
    DisableableMouseLook::LookAt(&first->transform(), false);
    const Engine::Quaternion once = carrier->transform().rotation();
    DisableableMouseLook::LookAt(&second->transform(), false);
    EXPECT_EQ(carrier->transform().rotation(), once);
    // The force flag skips the comparison with the last point, so even this small difference turns
    // the view.
    DisableableMouseLook::LookAt(&second->transform(), true);
    EXPECT_NE(carrier->transform().rotation(), once);

    // The view turns the avatar to face the point and keeps its pitch for the mouse look.
    DisableableMouseLook::LookAt(&above->transform(), false);
    // The point lies 5 along x and 5 up: a yaw of 90 and a pitch of 45 degrees, whose sine is the
    // square root of 0.5 expected for the forward vector's height.
    EXPECT_NEAR(Yaw(*avatar), 90.f, 0.1f);
    EXPECT_NEAR(DisableableMouseLook::rotationY, 45.f, 0.1f);
    EXPECT_NEAR(carrier->transform().forward().y, std::sqrt(0.5f), 0.01f);
}

TEST_F(MouseLookTest, TheYawOnlyModeLimitsTheSignedLocalYaw) {
    DisableableMouseLook::axes = DisableableMouseLook::RotationAxes::MouseX;
    DisableableMouseLook::minimumX = -60.f;
    DisableableMouseLook::maximumX = 60.f;
    FaceAvatar(0.f);
    // No settling frames follow, unlike in Drag: in this mode five frames of 10 px must give the
    // whole 50 degrees at once, within 0.1. The result reads as 310, so a limit of -60 to 60 works
    // only on the signed angle.
    for (int i = 0; i < 5; ++i) {
        InputInjector::MovePointerBy({-10.f, 0.f});
        Step();
    }
    EXPECT_NEAR(Engine::Mathf::DeltaAngle(0.f, Yaw(*carrier)), -50.f, 0.1f);
    EXPECT_NEAR(Yaw(*avatar), Yaw(*carrier), 0.01f);
    // Asks for 80 degrees in total and is held at 60.
    InputInjector::MovePointerBy({-30.f, 0.f});
    Step();
    EXPECT_NEAR(Engine::Mathf::DeltaAngle(0.f, Yaw(*carrier)), -60.f, 0.1f);
}

TEST_F(MouseLookTest, ResettingTheFacingLooksWhereTheAvatarFaces) {
    FaceAvatar(0.f);
    avatar->transform().localRotation = Engine::EulerRotation({0.f, 120.f, 0.f});
    // The view differs from the avatar in both yaw and pitch, so the reset has to take the 120
    // degrees from the avatar and drop the tilt as well.
    carrier->transform().localRotation = Engine::EulerRotation({-20.f, 30.f, 0.f});
    DisableableMouseLook::ResetFacing();
    EXPECT_NEAR(Yaw(*carrier), 120.f, 0.01f);
    EXPECT_NEAR(carrier->transform().forward().y, 0.f, 1e-4f);
}

} // namespace

namespace {

// The avatar as the shipped player bodies have it: walker, posture and the body's animator, in the
// basic scheme, where the view turns while the learner swipes; a chair and a bed in a 10 m room.
class PlayerPostureTest : public MouseLookTest {
protected:
    // The base constructor has already switched the gamer scheme on and unpaused the view. The
    // mesh is loaded before the agent is added, so the agent has ground from the start, and the
    // closing step gives the new components a frame before the test body.
    PlayerPostureTest() {
        Engine::NavMeshSources room;
        Testing::AddFloor(room.walkable, -5, -5, 5, 5);
        EXPECT_EQ(Engine::NavMesh::Load("Room", room), "");
        Velmora::UserSettings::gamerControls = false;
        // Without a swipe the basic scheme would ignore the pointer, and Drag would turn nothing.
        Velmora::ControlSchemeHandler::isSwiping = true;
        avatar->transform().SetPosition({-3.f, 0.f, -3.f});
        avatar->AddComponent<Engine::NavMeshAgent>();
        avatar->AddComponent<Engine::Animator>()->SetControllerName("Character");
        avatar->AddComponent<Velmora::PlayerWalker>();
        sitter = avatar->AddComponent<Velmora::PlayerSitter>();
        chair = Furniture<Velmora::InteractiveChair>("Chair", {2.2f, 0.f, 1.f});
        chair->mountPoint = Point(*chair, "Seat", {1.f, 0.f, 1.f}, 90.f);
        bed = Furniture<Velmora::InteractiveBed>("Bed", {-1.f, 0.f, 3.f});
        bed->lieMountPoint = Point(*bed, "Lying Point", {0.f, 0.5f, 3.f}, 180.f);
        Step();
    }

    // Works for a type that has `objectName` and `exitMountPoint`, which is how chair and bed
    // share it.
    template <typename F> F* Furniture(const char* name, const Engine::Vector3& exit) {
        auto* made = GameObject::Create(name)->AddComponent<F>();
        made->objectName = name;
        made->exitMountPoint = Point(*made, "Exit", exit, 0.f);
        return made;
    }
    // The parent is set first, so the position and rotation given afterwards are the final ones.
    static Engine::Transform* Point(Engine::Component& owner, const char* name, const Engine::Vector3& at, float yaw) {
        GameObject* point = GameObject::Create(name);
        point->transform().SetParent(&owner.transform());
        point->transform().SetPositionAndRotation(at, Engine::EulerRotation({0.f, yaw, 0.f}));
        return &point->transform();
    }

    // Runs the menu handler whose text equals `verb`. The entity is set beforehand because the
    // handler gets null as its argument. If the verb isn't offered nothing happens, and the caller
    // notices by the unchanged state.
    void Use(Velmora::InteractiveChair& furniture, const char* verb) {
        furniture.interactingEntity = avatar;
        for (const auto& [offered, handler] : furniture.getMenuOptions(false))
            if (offered == verb) handler(nullptr);
    }

    // Checks before stepping, so a condition that already holds costs no frame. After 600 frames
    // it gives up and returns the last check; `done` runs again for the result and so must have no
    // side effects.
    bool StepUntil(const std::function<bool()>& done) {
        for (int frame = 0; frame < 600 && !done(); ++frame) Step();
        return done();
    }

    // During a transition the state being entered counts too, so a posture is recognised as soon
    // as its blend begins.
    bool Plays(const char* state) const {
        return sitter->animator->GetCurrentAnimatorStateInfo(0).IsName(state) ||
               sitter->animator->GetNextAnimatorStateInfo(0).IsName(state);
    }

    struct Limits {
        float minX, maxX, minY, maxY;
        bool rotateAvatar;
    };
    static void ExpectLimits(const Limits& l) {
        EXPECT_FLOAT_EQ(DisableableMouseLook::minimumX, l.minX);
        EXPECT_FLOAT_EQ(DisableableMouseLook::maximumX, l.maxX);
        EXPECT_FLOAT_EQ(DisableableMouseLook::minimumY, l.minY);
        EXPECT_FLOAT_EQ(DisableableMouseLook::maximumY, l.maxY);
        EXPECT_EQ(DisableableMouseLook::rotateAvatar, l.rotateAvatar);
    }

    Velmora::PlayerSitter* sitter = nullptr;
    Velmora::InteractiveChair* chair = nullptr;
    Velmora::InteractiveBed* bed = nullptr;
};

using PostureState = Velmora::Sitter::State;

// The animator's states move the posture on: the way down begins with "StandToSit" or
// "LieDownInBed", completes at "SitIdle" or "LieIdle" and the way up ends at 0.95 of "SitToStand" or
// "GetUpFromBed". Seated or lying, the view turns 60 degrees either side of the still body (lying,
// it looks up at least 30 degrees); standing up gives back full turning with the body.
TEST_F(PlayerPostureTest, PosturesFollowTheAnimatorAndLimitTheViewUntilThePlayerStandsUp) {
    // Pointers to members let one test body read the sitting or the lying flags of the same
    // sitter.
    const struct {
        const char* verb;
        Velmora::InteractiveChair* furniture;
        PostureState approach, settled;
        const char *begins, *completes, *getsUp;
        bool Velmora::Sitter::*initialised;
        bool Velmora::Sitter::*complete;
        float lowestPitch;
    } postures[] = {
        {"sit", chair, PostureState::SittingDown, PostureState::Sitting, "StandToSit", "SitIdle", "SitToStand",
         &Velmora::Sitter::sitInitialised, &Velmora::Sitter::sitComplete, -60.f},
        {"lie", bed, PostureState::LayingDown, PostureState::Laying, "LieDownInBed", "LieIdle", "GetUpFromBed",
         &Velmora::Sitter::lieInitialised, &Velmora::Sitter::lieComplete, 30.f},
    };
    // The second posture starts wherever the player stood up from the first, with nothing reset in
    // between, so the run also covers going from chair to bed.
    for (const auto& p : postures) {
        SCOPED_TRACE(p.verb);
        Use(*p.furniture, p.verb);
        // No frame has passed since the menu choice: state, pause and limits must all change
        // within the handler.
        EXPECT_EQ(sitter->currentState, p.approach);
        EXPECT_TRUE(DisableableMouseLook::mouseLookPaused) << "paused for the approach";
        ExpectLimits({-60.f, 60.f, p.lowestPitch, 60.f, false});

        ASSERT_TRUE(StepUntil([&] { return sitter->*p.initialised; }));
        EXPECT_TRUE(Plays(p.begins));
        EXPECT_EQ(sitter->currentState, p.settled);
        EXPECT_FALSE(sitter->*p.complete);
        Step();
        EXPECT_NEAR(Engine::Mathf::DeltaAngle(Yaw(*avatar), Yaw(*carrier)), 0.f, 0.01f)
            << "the view faces with the body while it settles";

        ASSERT_TRUE(StepUntil([&] { return sitter->*p.complete; }));
        EXPECT_TRUE(Plays(p.completes));
        const Engine::Transform* onto = p.furniture == chair ? chair->mountPoint.Get() : bed->lieMountPoint.Get();
        EXPECT_LT(glm::distance(avatar->transform().position(), onto->position()), 0.05f);
        EXPECT_FALSE(DisableableMouseLook::mouseLookPaused);
        const float bodyYaw = Yaw(*avatar);
        // Asks for 180 degrees to the right and must stop at 60.
        Drag(3.f, 0.f, 60);
        EXPECT_NEAR(Engine::Mathf::DeltaAngle(bodyYaw, Yaw(*carrier)), 60.f, 0.5f);
        // From +60, 240 degrees to the left would lead to -180, so the view ends at the other
        // limit. The downward pull tests the lowest pitch in the same drag: -60 when seated, 30
        // when lying.
        Drag(-3.f, -50.f, 80);
        EXPECT_NEAR(Engine::Mathf::DeltaAngle(bodyYaw, Yaw(*carrier)), -60.f, 0.5f);
        EXPECT_FLOAT_EQ(DisableableMouseLook::rotationY, p.lowestPitch);
        EXPECT_NEAR(Yaw(*avatar), bodyYaw, 0.01f) << "the body stays put";

        sitter->standUp();
        EXPECT_EQ(sitter->currentState, PostureState::GettingUp);
        // The limits open as soon as getting up begins, not when the player stands.
        ExpectLimits({-360.f, 360.f, -60.f, 60.f, true});
        ASSERT_TRUE(StepUntil([&] { return sitter->currentState == PostureState::Standing; }));
        // Taken in the frame where Standing first shows, while the animator is still in the rising
        // state, so its progress can be checked.
        const Engine::AnimatorStateInfo up = sitter->animator->GetCurrentAnimatorStateInfo(0);
        EXPECT_TRUE(up.IsName(p.getsUp));
        EXPECT_GE(up.normalizedTime, 0.95f);
        const float standingYaw = Yaw(*avatar);
        Drag(2.f, 0.f, 20);
        EXPECT_NEAR(Engine::Mathf::DeltaAngle(standingYaw, Yaw(*avatar)), 40.f, 2.f) << "the body turns again";
        EXPECT_NEAR(Yaw(*avatar), Yaw(*carrier), 0.01f);
    }
}

} // namespace
