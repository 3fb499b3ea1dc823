/*
 * Drives characters through walking to a chair or bed, sitting or lying down and standing up
 * again, and checks posture, position, animator values and seat ownership along the way. The
 * fixture loads a floor of navigation mesh, and its helpers build characters, chairs and beds on
 * it. A typical test steps one frame, picks a verb from the furniture's menu through Use, then
 * runs frames with StepUntil until the posture changes. Sitter and Walker are tested as a pair: a
 * walk asked of a seated character is held until it stands, while a walk asked of one still on the
 * way cancels the sitting.
 */
#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/model/SkinnedMeshRenderer.h"
#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "engine/navigation/NavMesh.h"
#include "engine/navigation/NavMeshAgent.h"
#include "support/EngineTest.h"
#include "support/NavGeometry.h"
#include "core/SessionActions.h"
#include "core/UserSettings.h"
#include "engine/physics/CapsuleCollider.h"
#include "world/InteractiveBed.h"
#include "world/PlayerSitter.h"
#include "world/PlayerWalker.h"
#include "world/Sitter.h"
#include "world/Walker.h"

#include <gmock/gmock.h>
#include <glm/geometric.hpp>

#include <functional>
#include <string>
#include <vector>

using namespace Engine;
using Velmora::InteractiveBed;
using Velmora::InteractiveChair;
using Velmora::Sitter;
using Velmora::Walker;
using State = Velmora::Sitter::State;

namespace {

// Characters with the shipped body controller in a 10 m room, and furniture whose points are
// children of it.
class SittingTest : public Testing::EngineTest {
protected:
    // The sink captures this fixture and joins action and value with a colon, so expectations on
    // actions are written in that joined form.
    SittingTest() {
        NavMeshSources room;
        Testing::AddFloor(room.walkable, -5, -5, 5, 5);
        EXPECT_EQ(NavMesh::Load("Room", room), "");
        Velmora::SessionActions::SetSink(
            [this](const std::string& action, const std::string& value) { actions.push_back(action + ":" + value); });
    }
    // The body of a destructor runs before the members are destroyed, so whatever the world logs
    // while it is torn down still finds a living actions vector.
    ~SittingTest() override { world.reset(); }

    // Builds the body from the parts up: agent, walker, animator and leg bones are in place before
    // the Sitter is added, last. The bones are nested as hips and then legs because UpperLegScale
    // looks them up by that path.
    Sitter* Character(const std::string& name, const Vector3& at) {
        GameObject* body = GameObject::Create(name);
        body->transform().SetPosition(at);
        body->AddComponent<NavMeshAgent>();
        body->AddComponent<Walker>();
        body->AddComponent<Animator>()->SetControllerName("Character");
        GameObject* hips = GameObject::Create("mixamorig:Hips");
        hips->transform().SetParent(&body->transform());
        for (const char* leg : {"mixamorig:LeftUpLeg", "mixamorig:RightUpLeg"})
            GameObject::Create(leg)->transform().SetParent(&hips->transform());
        return body->AddComponent<Sitter>();
    }

    // Parents first and sets the pose second, so the pose passed in is the one that stands,
    // whatever parenting does to the earlier one.
    static Transform* Point(GameObject& owner, const std::string& name, const Vector3& at,
                            const Quaternion& rotation = IdentityRotation()) {
        GameObject* point = GameObject::Create(name);
        point->transform().SetParent(&owner.transform());
        point->transform().SetPositionAndRotation(at, rotation);
        return &point->transform();
    }

    // The seat is turned 90 degrees about y while the exit keeps the identity rotation, so a test
    // can tell from the yaw which of the two the occupant took over.
    InteractiveChair* Chair(const Vector3& seat, const Vector3& exit) {
        auto* chair = GameObject::Create("Chair")->AddComponent<InteractiveChair>();
        chair->objectName = "chair";
        chair->mountPoint = Point(chair->gameObject(), "Seat", seat, EulerRotation(Vector3(0, 90, 0)));
        chair->exitMountPoint = Point(chair->gameObject(), "Exit", exit);
        return chair;
    }

    // The lying point is turned 180 degrees, so a patient lying there faces -z. mountPoint is left
    // unset here; a test that also wants to sit on the bed has to assign it.
    InteractiveBed* Bed(const Vector3& lying, const Vector3& exit) {
        auto* bed = GameObject::Create("Bed")->AddComponent<InteractiveBed>();
        bed->objectName = "bed";
        bed->lieMountPoint = Point(bed->gameObject(), "Lying Point", lying, EulerRotation(Vector3(0, 180, 0)));
        bed->exitMountPoint = Point(bed->gameObject(), "Exit", exit);
        return bed;
    }

    // Goes through the menu as a player would: the actor is set before the options are requested,
    // and the handler's reply is returned. A verb that is not offered records a failure without
    // ending the test.
    static std::string Use(InteractiveChair& seat, Sitter& who, const char* verb) {
        seat.interactingEntity = &who.gameObject();
        for (const auto& [offered, handler] : seat.getMenuOptions(false))
            if (offered == verb) return handler(nullptr);
        ADD_FAILURE() << "no \"" << verb << "\" offered";
        return "";
    }

    // Steps frames until `done`, at most `seconds`; true when it came about.
    bool StepUntil(const std::function<bool()>& done, float seconds = 10.f) {
        // The condition is checked before each frame, so one that already holds costs no step, and
        // once more after the loop, so one met by the last frame still counts. At 60 frames a
        // second the default 10 seconds allow 600 frames. The condition may therefore be evaluated
        // again after it has returned true.
        for (int frame = 0; frame < static_cast<int>(seconds * 60) && !done(); ++frame) Step();
        return done();
    }

    static float Distance(const Component& a, const Vector3& b) {
        return glm::distance(a.transform().position(), b);
    }
    // Samples the x scale of the left leg alone; the right leg is not looked at.
    static float UpperLegScale(const Sitter& who) {
        return who.transform().Find("mixamorig:Hips/mixamorig:LeftUpLeg")->localScale.x;
    }

    // Session actions in the order they were logged, each as action:value.
    std::vector<std::string> actions;
};

TEST_F(SittingTest, ASeatedCharacterAskedToWalkStandsUpSlidesToTheExitAndOnlyThenWalks) {
    Sitter* nurse = Character("Nurse", {-3, 0, -3});
    InteractiveChair* chair = Chair({1, 0, 1}, {2.2f, 0, 1});
    Step();
    EXPECT_EQ(Use(*chair, *nurse, "sit"), "");
    EXPECT_EQ(chair->avatar, &nurse->gameObject());
    EXPECT_EQ(nurse->currentState, State::SittingDown);
    // sitComplete is waited for rather than the state, because the position and yaw checked next
    // are those at the end of the blend onto the seat.
    ASSERT_TRUE(StepUntil([&] { return nurse->sitComplete; }));
    EXPECT_EQ(nurse->currentState, State::Sitting);
    EXPECT_LT(Distance(*nurse, {1, 0, 1}), 0.01f) << "blended onto the seat";
    EXPECT_NEAR(nurse->transform().eulerAngles().y, 90, 0.5f);
    EXPECT_TRUE(nurse->animator->GetBool("sitting_chair"));

    Walker* walker = nurse->walker.Get();
    // False means the walk did not start now. The same call has already begun the stand-up and
    // released the chair, as the next checks run without a frame in between.
    EXPECT_FALSE(walker->SetTarget(Vector3(3, 0, 3), nullptr));
    EXPECT_TRUE(logs.Contains("Walker::Waiting for Nurse to stand up before walking to (3.0, 0.0, 3.0)"));
    EXPECT_EQ(nurse->currentState, State::GettingUp);
    EXPECT_FALSE(chair->avatar) << "the seat is free again";
    ASSERT_TRUE(StepUntil([&] {
        // The check sits inside the condition so that it is repeated for each frame of getting up,
        // not just at the end.
        if (nurse->currentState == State::GettingUp) {
            EXPECT_FALSE(walker->agent->isActiveAndEnabled()) << "no walking while getting up";
        }
        return nurse->currentState == State::Standing;
    }));
    const AnimatorStateInfo atStanding = nurse->animator->GetCurrentAnimatorStateInfo(0);
    EXPECT_TRUE(atStanding.IsName("SitToStand"));
    // Standing may begin only once the stand-up clip is nearly played out; a state change at half
    // the clip would fail here with 0.5.
    EXPECT_GE(atStanding.normalizedTime, 0.95f);
    const float slid = nurse->transform().position().x;
    // The seat is at x = 1 and the exit at x = 2.2, so a value between 1.1 and 2.2 means the body
    // has left the seat but has not passed the exit.
    EXPECT_GT(slid, 1.1f) << "slid toward the exit";
    EXPECT_LT(slid, 2.2f);
    EXPECT_NEAR(nurse->transform().eulerAngles().y, 90, 0.5f) << "a chair's occupant does not turn";
    // The held walk is issued again with the sitter as its requester, although the first request
    // named nobody.
    EXPECT_EQ(walker->requestingScript, nurse) << "the posture component asks for the walk";
    EXPECT_FALSE(walker->targetReached);
    ASSERT_TRUE(StepUntil([&] { return walker->targetReached; }));
    EXPECT_LT(Distance(*nurse, {3, 0, 3}), 1.5f);
}

TEST_F(SittingTest, TheSeatsUprightnessShiftsWhereTheBodyEnds) {
    const struct {
        float uprightness;
        // At half uprightness the body ends 5 cm off in x and z and 5 mm lower than the seat. The
        // tolerance below is 1 mm, so losing even the small drop in height would fail the case.
        Vector3 end;
    } cases[] = {{1.f, {1, 0, 1}}, {0.5f, {1.05f, -0.005f, 1.05f}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.uprightness);
        Sitter* patient = Character("Patient", {-2, 0, 0});
        InteractiveChair* chair = Chair({1, 0, 1}, {2, 0, 1});
        chair->uprightness = c.uprightness;
        Step();
        Use(*chair, *patient, "sit");
        ASSERT_TRUE(StepUntil([&] { return patient->sitComplete; }));
        EXPECT_LT(Distance(*patient, c.end), 1e-3f);
        EXPECT_FLOAT_EQ(patient->animator->GetFloat("sitting_upright"), c.uprightness);
        // Both objects go at once, so the next case does not meet the previous patient or a second
        // chair at the same spot.
        Object::DestroyImmediate(&patient->gameObject());
        Object::DestroyImmediate(&chair->gameObject());
    }
}

TEST_F(SittingTest, SendingTheWalkerElsewhereOnTheWayCancelsTheSit) {
    Sitter* visitor = Character("Visitor", {-4, 0, -4});
    InteractiveChair* chair = Chair({3, 0, 3}, {3, 0, 2});
    Step();
    Use(*chair, *visitor, "sit");
    // The seat is almost 10 m away, so after ten frames the visitor is still walking and has not
    // begun to sit.
    Step(10);
    // Here the target is accepted immediately, unlike for a seated character. The sitter then gets
    // one frame to notice that the walker is heading elsewhere, and it gives up the seat.
    ASSERT_TRUE(visitor->walker->SetTarget(Vector3(-4, 0, 4), nullptr));
    Step();
    EXPECT_TRUE(logs.Contains("Sitter::CheckMovement::Cancelled Sit"));
    EXPECT_EQ(visitor->currentState, State::GettingUp);
    EXPECT_FALSE(chair->avatar);
    EXPECT_TRUE(StepUntil([&] { return visitor->walker->targetReached; }));
    EXPECT_LT(Distance(*visitor, {-4, 0, 4}), 1.5f) << "the new walk is not held back";
}

TEST_F(SittingTest, LyingInABedWithABlanketShrinksTheLegsAndGettingUpTurnsTowardTheExit) {
    Sitter* patient = Character("Patient", {-3, 0, 2});
    InteractiveBed* bed = Bed({0, 0.5f, 2}, {1.2f, 0, 2});
    GameObject* blanket = GameObject::Create("GEO_HospitalBlanket");
    // The blanket must be a child of the bed before the first frame; HasBlanket is checked right
    // after it.
    blanket->transform().SetParent(&bed->transform());
    blanket->AddComponent<SkinnedMeshRenderer>()->SetModelName("HospitalBlanket");
    bed->raisedPercent = 0.6f;
    Step();
    ASSERT_TRUE(bed->HasBlanket());
    EXPECT_EQ(Use(*bed, *patient, "lie"), "");
    // isLaying answers true as soon as the verb is accepted, whereas isSittingOrLaying is still
    // false at that moment. The two cannot be swapped for one another during the approach.
    EXPECT_TRUE(patient->isLaying()) << "already while walking to the bed";
    EXPECT_FALSE(patient->isSittingOrLaying());
    ASSERT_TRUE(StepUntil([&] { return patient->lieComplete; }));
    EXPECT_EQ(patient->currentState, State::Laying);
    EXPECT_LT(Distance(*patient, {0, 0.5f, 2}), 1e-3f);
    EXPECT_FLOAT_EQ(UpperLegScale(*patient), 0.5f);
    EXPECT_FLOAT_EQ(patient->animator->GetFloat("sitting_upright"), 0.6f);
    const SkinnedMeshRenderer* shapes = bed->blanketRenderer.Get();
    // Shape 1 is fully on while someone lies under the blanket and returns to 0 on getting up.
    // Shape 0 follows the raised back: raisedPercent 0.6 gives a weight of 60.
    EXPECT_FLOAT_EQ(shapes->GetBlendShapeWeight(1), 100.f);
    EXPECT_FLOAT_EQ(shapes->GetBlendShapeWeight(0), 60.f);

    patient->standUp();
    // No frame has run since standUp, so the body must still face -z as the lying point does. A
    // snap to the exit's rotation would show up here.
    EXPECT_LT(glm::distance(patient->transform().forward(), Vector3(0, 0, -1)), 1e-3f) << "the rotation at arrival";
    Step();
    EXPECT_FLOAT_EQ(UpperLegScale(*patient), 1.f);
    EXPECT_FLOAT_EQ(shapes->GetBlendShapeWeight(1), 0.f);
    ASSERT_TRUE(StepUntil([&] { return patient->currentState == State::Standing; }));
    EXPECT_GT(patient->transform().position().x, 0.1f) << "slid toward the exit";
    // Facing -z, the exit (+x) lies to the left: the body turns counter-clockwise seen from above,
    // toward it.
    const Vector3 facing = patient->transform().forward();
    // The turn is under way but not past the exit's direction: x above 0.1 means at least about 6
    // degrees away from -z, and z below 0 means less than 90.
    EXPECT_GT(facing.x, 0.1f);
    EXPECT_LT(facing.z, 0.f);
}

// A stand-up with nowhere to slide to still ends standing, and a walk that waited for it goes on.
TEST_F(SittingTest, StandingUpWithoutSeatOrExitPointStandsAtOnceAndResumesTheWaitingWalk) {
    Sitter* porter = Character("Porter", {-2, 0, 0});
    Step();
    // Without a point or a chair the porter sits down where he is.
    porter->SitDown(nullptr, nullptr, 1.f);
    ASSERT_TRUE(StepUntil([&] { return porter->currentState == State::Sitting; }));
    Walker* walker = porter->walker.Get();
    EXPECT_FALSE(walker->SetTarget(Vector3(2, 0, 2), nullptr));
    // Standing is reached inside SetTarget itself, with no getting-up phase. SetTarget still
    // returns false, since the walk was held first and is resumed by the stand-up.
    EXPECT_EQ(porter->currentState, State::Standing);
    EXPECT_FALSE(porter->targetPoint);
    ASSERT_TRUE(StepUntil([&] { return walker->targetReached; }));
    EXPECT_LT(Distance(*porter, {2, 0, 2}), 1.5f);

    // The same for a chair without an exit (nor a seat to fall back on).
    InteractiveChair* stool = Chair({-2, 0, 2}, {0, 0, 0});
    stool->exitMountPoint = nullptr;
    // SitDown is called directly with the seat and the chair, so the menu is not involved in this
    // part.
    porter->SitDown(stool->mountPoint.Get(), stool, 1.f);
    ASSERT_TRUE(StepUntil([&] { return porter->currentState == State::Sitting; }));
    EXPECT_FALSE(walker->SetTarget(Vector3(2, 0, -2), nullptr));
    EXPECT_EQ(porter->currentState, State::Standing);
    EXPECT_FALSE(stool->avatar);
    EXPECT_TRUE(StepUntil([&] { return walker->targetReached; }));
}

TEST_F(SittingTest, GettingOutOfBedWithNoWalkWaitingStaysBesideTheBed) {
    Sitter* patient = Character("Patient", {3, 0, 3});
    InteractiveBed* bed = Bed({3, 0.5f, 1}, {4, 0, 1});
    Step();
    Use(*bed, *patient, "lie");
    ASSERT_TRUE(StepUntil([&] { return patient->lieComplete; }));
    patient->standUp();
    ASSERT_TRUE(StepUntil([&] { return patient->currentState == State::Standing; }));
    // Three seconds of frames give a stray walk time to show itself. A patient at the exit is
    // about 4.1 m from the origin, so one drifting there would break the 3 m limit.
    Step(60 * 3);
    EXPECT_GT(Distance(*patient, {0, 0, 0}), 3.f) << "not sent to the origin";
    EXPECT_LT(Distance(*patient, {4, 0, 1}), 1.f);
}

TEST_F(SittingTest, StandingUpFreesOnlyTheSeatOneStillHolds) {
    Sitter* first = Character("First", {-1, 0, 0});
    Sitter* second = Character("Second", {1, 0, 0});
    InteractiveChair* chair = Chair({0, 0, 0}, {0, 0, 1});
    Step();
    Use(*chair, *first, "sit");
    // Standing up before reaching the chair releases it as well, which is what lets the second
    // character take it.
    first->standUp();
    EXPECT_FALSE(chair->avatar);
    Use(*chair, *second, "sit");
    // The first character still remembers the chair in occupyingObject, so that pointer alone
    // cannot decide whether to free it; the chair's avatar has to be the one standing up.
    first->standUp();
    EXPECT_EQ(chair->avatar, &second->gameObject()) << "the first occupant no longer holds the seat";
    EXPECT_EQ(first->occupyingObject, chair) << "the last seat used is remembered";
}

TEST_F(SittingTest, AnActorWithoutAPostureCannotTakeAChairOrABed) {
    InteractiveBed* bed = Bed({0, 0.5f, 0}, {1, 0, 0});
    // Gives the bed a place to sit as well, so that both verbs can be tried on it.
    bed->mountPoint = bed->exitMountPoint;
    GameObject* stranger = GameObject::Create("Stranger");
    Sitter* nurse = Character("Nurse", {-2, 0, 0});
    Step();
    for (const char* verb : {"sit", "lie"}) {
        SCOPED_TRACE(verb);
        bed->interactingEntity = stranger;
        std::string said;
        // Use takes a Sitter, which the stranger lacks, so the menu is searched here. If the verb
        // were missing, said would stay empty and the comparison below would fail.
        for (const auto& [offered, handler] : bed->getMenuOptions(false))
            if (offered == verb) said = handler(nullptr);
        EXPECT_EQ(said, "I can't do that.");
        EXPECT_FALSE(bed->avatar) << "nobody took the bed";
        bed->interactingEntity = &nurse->gameObject();
        bool offered = false;
        // Looks at the menu without calling a handler, so the bed is not taken before the second
        // verb has its turn.
        for (const auto& entry : bed->getMenuOptions(false)) offered |= entry.first == verb;
        EXPECT_TRUE(offered) << "still free for others";
    }
    // Scenery that holds the seat refuses both.
    bed->occupied = true;
    // The verb stays in the menu of an occupied bed, otherwise Use would record a failure; it is
    // the handler that refuses.
    EXPECT_EQ(Use(*bed, *nurse, "sit"), "Someone is already using that.");
    EXPECT_EQ(Use(*bed, *nurse, "lie"), "Someone is already using that.");
}

TEST_F(SittingTest, ThePlayerWalksToTheSeatItselfLogsEachPostureAndAWalkElsewhereStandsItUp) {
    Velmora::UserSettings::gamerControls = false;
    GameObject* avatar = GameObject::Create("Player");
    avatar->transform().SetPosition({-3, 0, 1});
    avatar->AddComponent<NavMeshAgent>();
    auto* walker = avatar->AddComponent<Velmora::PlayerWalker>();
    avatar->AddComponent<Animator>()->SetControllerName("Character");
    auto* body = avatar->AddComponent<CapsuleCollider>();
    auto* player = avatar->AddComponent<Velmora::PlayerSitter>();
    InteractiveChair* chair = Chair({1, 0, 1}, {2.2f, 0, 1});
    Step();
    EXPECT_EQ(Use(*chair, *player, "sit"), "");
    // The collider is off from the moment the verb is accepted, before the player has arrived at
    // the seat.
    EXPECT_FALSE(body->enabledSelf()) << "the player's body does not block while seated";
    ASSERT_TRUE(StepUntil([&] { return player->sitComplete; }));
    EXPECT_LT(Distance(*player, {1, 0, 1}), 0.01f);
    // The value is the name of the mount point, and the action contains the chair's objectName.
    // ElementsAre also demands that walking to the seat logged nothing else.
    EXPECT_THAT(actions, ::testing::ElementsAre("sat in chair:Seat"));

    // walkTo is followed by a frame because the sitter discovers the player's new walk while
    // updating; the log line comes from its movement check.
    walker->walkTo({-3, 0, -3});
    Step();
    EXPECT_TRUE(logs.Contains("PlayerSitter::CheckMovement::Cancelled Sit"));
    EXPECT_EQ(actions.back(), "stood up:");
    EXPECT_TRUE(body->enabledSelf());
    EXPECT_FALSE(chair->avatar);
    // Both conditions are needed: the player has to finish standing up and also arrive.
    ASSERT_TRUE(StepUntil([&] { return player->currentState == State::Standing && walker->targetReached; }));
    EXPECT_LT(Distance(*player, {-3, 0, -3}), 0.7f) << "the walk that stood the player up took it there";
}

} // namespace
