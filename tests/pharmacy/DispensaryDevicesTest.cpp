/*
 * Runs the shipped pharmacy scene and follows its dispensing robot through an order, then checks
 * the temperature display and the hand sanitiser. An order given with FetchProduct takes the robot
 * through power-up, the drive to the shelf, the making of the box, the hand-over at the counter
 * and the way back to the dock. The tests step frames until the robot's status or targetReached
 * shows the next stage, then check position, speech, animator flags and box. Further tests cover
 * orders that cannot be completed, a second order during the first, and a display built without
 * the scene.
 */
#include "conversation/SpeechBubbleController.h"
#include "core/SessionActions.h"
#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/ObjectQueries.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "engine/navigation/NavMesh.h"
#include "engine/navigation/NavMeshPath.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "pharmacy/DispensingRobot.h"
#include "pharmacy/InteractiveHandSanitizer.h"
#include "pharmacy/PhysicalTakeableProduct.h"
#include "pharmacy/TempDisplay.h"
#include "support/EngineTest.h"
#include "world/InteractiveNPC.h"
#include "world/PlayerManager.h"
#include "world/SpawnPoint.h"
#include "world/VerbTables.h"

#include <gmock/gmock.h>
#include <glm/geometric.hpp>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

namespace {

using Calyra::DispensingRobot;
using Engine::GameObject;
using Engine::Transform;
using Engine::Vector3;

// The shipped pharmacy with its robot docked, and an ordered product as the computer passes it.
class DispensaryDevicesTest : public Testing::EngineTest {
protected:
    DispensaryDevicesTest() {
        // Set before the scene loads, so actions reported from then on land in the list as
        // "action:value".
        Velmora::SessionActions::SetSink(
            [this](const std::string& action, const std::string& value) { actions.push_back(action + ":" + value); });
        EXPECT_TRUE(Engine::SceneManager::LoadScene("Pharmacy"));
        Step();
        robot = Engine::ObjectQueries::FindObjectOfType<DispensingRobot>();
        // An ASSERT returns from its function with a value, which a constructor does not allow, so
        // a missing robot is reported this way.
        if (!robot) ADD_FAILURE() << "the pharmacy has no robot";
        auto* ordered = GameObject::Create("Shelf Product")->AddComponent<Calyra::TakeableProduct>();
        ordered->objectName = "Amoxil 500 mg [20]";
        ordered->id = "485";
        ordered->productName = "Amoxil 500 mg";
        ordered->form = "Capsule";
        ordered->shelf = 4;
        ordered->examineText = "amoxicillin 500 mg";
        ordered->instructions = "Take ONE capsule THREE times a day.";
        ordered->patientName = "Mara Quill";
        product = ordered;
    }
    // The sink captures this fixture; clearing it keeps a later action from calling into a
    // destroyed object.
    ~DispensaryDevicesTest() override { Velmora::SessionActions::SetSink({}); }

    // The scene must hold an object of this name, because the result of Find is dereferenced at
    // once.
    static Transform* Named(const char* name) { return &GameObject::Find(name)->transform(); }
    static float Distance(const Transform& a, const Transform& b) { return glm::distance(a.position(), b.position()); }

    // Steps frames until `done`, at most `limit` seconds; the seconds it took.
    float StepUntil(const std::function<bool()>& done, float limit = 40.f) {
        int frames = 0;
        // The condition is tested before the first step, so one that already holds takes 0 s. At
        // 60 frames a second the default limit of 40 s allows 2400 frames.
        while (!done() && frames < limit * 60) {
            Step();
            ++frames;
        }
        EXPECT_TRUE(done()) << "not within " << limit << " s";
        return static_cast<float>(frames) / 60.f;
    }
    bool Flag(const char* flag) const { return robot->animator->GetBool(flag); }
    std::string Said() const { return robot->inpc->npcText->ShownText(); }
    // Tells that the current target has been reached, whichever it is: true at the counter as well
    // as at the dock.
    bool Parked() const { return robot->targetReached; }
    void ExpectNoProblemsLogged() const {
        for (const auto& line : logs.Lines())
            if (line.level == Engine::LogLevel::Error || line.level == Engine::LogLevel::Warning) ADD_FAILURE() << line.text;
    }

    DispensingRobot* robot = nullptr;
    Calyra::TakeableProduct* product = nullptr;
    std::vector<std::string> actions;
};

TEST_F(DispensaryDevicesTest, AnOrderIsFetchedFromItsShelfHandedOverOnTheCounterAndTheRobotDocks) {
    Transform* dock = Named("Robot Dock Waypoint");
    Transform* handOver = Named("Robot Dispensary Waypoint");
    Transform* dropOff = Named("Box Drop Off Point");
    // Copied by value, since the robot's own position changes once it drives.
    const Vector3 docked = robot->transform().position();

    robot->FetchProduct(*product, "Robot Dispensary Waypoint", dropOff);
    EXPECT_EQ(robot->status, DispensingRobot::Fetching);
    EXPECT_TRUE(Flag("Powered"));
    EXPECT_FALSE(Flag("Holding"));
    EXPECT_EQ(Said(), "Received!");
    EXPECT_EQ(actions, (std::vector<std::string>{"dispensing robot fetching product:Amoxil 500 mg [20]"}));
    // 140 frames are about 2.3 s, just short of the 2.5 s power-up, so the robot must still be at
    // its dock.
    Step(60 * 2 + 20);
    EXPECT_LT(glm::distance(robot->transform().position(), docked), 0.1f) << "it powers up for 2.5 s first";
    ASSERT_EQ(robot->thrusters.size(), 2u);
    EXPECT_TRUE(robot->thrusters[0]->activeSelf()) << "the power-up fires the thrusters";

    // Delivering begins at the shelf when the box is made, before the robot sets off for the
    // counter.
    StepUntil([&] { return robot->status == DispensingRobot::Delivering; });
    EXPECT_LT(Distance(robot->transform(), *Named("Shelf 4 Waypoint")), 1.3f);
    ASSERT_TRUE(robot->box);
    // Kept for the checks after the hand-over, which follow this box rather than whatever the
    // robot refers to by then.
    GameObject& box = *robot->box;
    EXPECT_EQ(box.name, "Amoxil 500 mg [20]");
    EXPECT_EQ(box.transform().parent(), &robot->sp->transform()) << "held in the hand";
    const auto* boxed = box.GetComponent<Calyra::PhysicalTakeableProduct>();
    ASSERT_NE(boxed, nullptr);
    EXPECT_EQ(boxed->objectName, "Amoxil 500 mg [20]");
    EXPECT_EQ(boxed->id, "485");
    EXPECT_EQ(boxed->form, "Capsule");
    EXPECT_EQ(boxed->shelf, 4);
    EXPECT_EQ(boxed->patientNameLabel->text, "Mara Quill");
    EXPECT_EQ(boxed->instructionsLabelText->text, "Take ONE capsule THREE times a day.");
    EXPECT_EQ(boxed->productNameText->text, "Amoxil 500 mg [20]");
    // A carried box can be neither examined nor used by itself; using it with something else stays
    // allowed.
    EXPECT_FALSE(boxed->canExamine);
    EXPECT_FALSE(boxed->canUse);
    EXPECT_TRUE(boxed->canUseWith);
    EXPECT_FALSE(box.GetComponent<Engine::BoxCollider>()->enabled()) << "nothing to pick or bump while carried";
    EXPECT_TRUE(Flag("Holding"));
    EXPECT_EQ(Said(), "Collected!");
    const Vector3 atShelf = robot->transform().position();
    // 50 frames are about 0.8 s, inside the pause of 1 s at the shelf.
    Step(50);
    EXPECT_LT(glm::distance(robot->transform().position(), atShelf), 0.1f) << "it drives on after 1 s";

    // Docked is set at the hand-over, while the robot still stands at the counter. The status
    // alone does not say that it is home, so the return is followed through targetReached further
    // down.
    StepUntil([&] { return robot->status == DispensingRobot::Docked; });
    EXPECT_LT(Distance(robot->transform(), *handOver), 1.3f);
    EXPECT_EQ(robot->facingTarget, dropOff);
    EXPECT_EQ(Said(), "Delivered!");
    EXPECT_EQ(box.transform().parent(), nullptr) << "released from the hand";
    // The box leaves the hand first and gets its Rigidbody a little later, within 0.6 s. Waiting
    // for that body means the position and rotation are checked once the box has been put down.
    StepUntil([&] { return box.GetComponent<Engine::Rigidbody>() != nullptr; }, 0.6f);
    EXPECT_LT(Distance(box.transform(), *dropOff), 0.01f);
    // A quaternion and its negative describe the same rotation, so the dot product may be 1 or -1
    // for a match; the absolute value accepts both.
    EXPECT_NEAR(std::abs(glm::dot(box.transform().rotation(), Engine::EulerRotation({0, 0, -90}))), 1.f, 1e-5f)
        << "turned on its side";
    EXPECT_FLOAT_EQ(box.GetComponent<Engine::Rigidbody>()->drag, 0.1f);
    EXPECT_FLOAT_EQ(box.GetComponent<Engine::Rigidbody>()->angularDrag, 0.1f);
    const auto* collider = box.GetComponent<Engine::BoxCollider>();
    ASSERT_NE(collider, nullptr);
    EXPECT_TRUE(collider->enabled());
    EXPECT_FALSE(Flag("Holding"));

    // targetReached still holds from the counter. Without these 70 frames, about 1.2 s, and the
    // check that it has been cleared, the wait for the dock could end at once.
    Step(70);
    ASSERT_FALSE(Parked()) << "on its way back";
    StepUntil([&] { return Parked(); });
    EXPECT_LT(Distance(robot->transform(), *dock), 1.3f);
    EXPECT_EQ(Said(), "Charging!");
    EXPECT_FALSE(Flag("Powered"));
    EXPECT_EQ(robot->facingTarget, Named("Robot Docked Face Target"));
    // Gives the power-down a second to reach the point where the thrusters stop.
    Step(60);
    EXPECT_FALSE(robot->thrusters[0]->activeSelf()) << "powering down stops the thrusters";
    // The box has had a Rigidbody since it was put down, so it may settle a little; the limit is
    // wider than the 0.01 at the hand-over.
    EXPECT_LT(Distance(box.transform(), *dropOff), 0.3f) << "the box stays on the counter";
    ExpectNoProblemsLogged();
}

// A waypoint the robot cannot get within its arrival range of would leave it giving up on the way.
TEST_F(DispensaryDevicesTest, EveryShelfAndTheCounterAreWithinTheRobotsReachFromItsDock) {
    std::vector<std::string> stops{"Robot Dispensary Waypoint"};
    // Shelves 0 to 10 inclusive make eleven waypoints, twelve stops with the counter.
    for (int shelf = 0; shelf <= 10; ++shelf) stops.push_back("Shelf " + std::to_string(shelf) + " Waypoint");
    const Vector3 dock = Named("Robot Dock Waypoint")->position();
    for (const std::string& stop : stops) {
        SCOPED_TRACE(stop);
        const GameObject* waypoint = GameObject::Find(stop);
        ASSERT_NE(waypoint, nullptr);
        Engine::NavMeshPath path;
        ASSERT_TRUE(Engine::NavMesh::CalculatePath(dock, waypoint->transform().position(), path));
        EXPECT_EQ(path.status, Engine::NavMeshPathStatus::PathComplete);
        ASSERT_FALSE(path.corners.empty());
        // A complete path may still end beside the waypoint, so its last corner is measured
        // against the distance at which the robot counts as arrived.
        EXPECT_LT(glm::distance(path.corners.back(), waypoint->transform().position()),
                  robot->walkerDestination.targetRange);
    }
    // The learner behind the counter reaches the box where the robot puts it down.
    EXPECT_LT(glm::distance(Named("Box Drop Off Point")->position(), Named("Pharmacist Spawn Point")->position() +
                                                                         Vector3(0, 1.7f, 0)),
              2.f);
}

TEST_F(DispensaryDevicesTest, AnOrderForAShelfWithoutAWaypointOnlyPowersTheRobotUp) {
    // Set beforehand, so that the later check proves the order clears the flag even when no shelf
    // is found.
    robot->animator->SetBool("Holding", true);
    const Vector3 docked = robot->transform().position();
    // The waypoint is looked up by the name built from this number, "Shelf 42 Waypoint", which the
    // scene does not have.
    product->shelf = 42;
    robot->FetchProduct(*product, "Robot Dispensary Waypoint", Named("Box Drop Off Point"));
    EXPECT_TRUE(Flag("Powered"));
    EXPECT_FALSE(Flag("Holding"));
    EXPECT_TRUE(logs.Contains("DispensingRobot::FetchProduct::Could not find shelf waypoint Shelf 42 Waypoint"));
    // Five seconds are twice the power-up time, so a drive would have started by now if one had
    // been planned.
    Step(60 * 5);
    EXPECT_EQ(robot->status, DispensingRobot::Docked);
    EXPECT_LT(glm::distance(robot->transform().position(), docked), 0.1f);
    // Neither the "Received!" bubble nor the reported action comes before the shelf is found, so
    // both are absent here.
    EXPECT_EQ(Said(), "");
    EXPECT_TRUE(actions.empty());
}

TEST_F(DispensaryDevicesTest, ANewOrderAtTheShelfRestartsTheCycleAndTheBoxInHandStays) {
    robot->FetchProduct(*product, "Robot Dispensary Waypoint", Named("Box Drop Off Point"));
    StepUntil([&] { return robot->status == DispensingRobot::Delivering; });
    const Engine::Ref<GameObject> first = robot->box;
    auto* next = GameObject::Create("Next Product")->AddComponent<Calyra::TakeableProduct>();
    next->objectName = "Ventolin [200 doses]";
    next->shelf = 6;
    // Given right at the shelf, during the pause of 1 s in which the drive to the counter of the
    // first order is still pending.
    robot->FetchProduct(*next, "Robot Dispensary Waypoint", Named("Box Drop Off Point"));
    // 90 frames are 1.5 s, past that pause: a drive left over from the first order would by now
    // have changed the target to the counter.
    Step(90);
    EXPECT_EQ(robot->transformTarget, Named("Shelf 6 Waypoint")) << "the last order's drive to the counter was dropped";
    StepUntil([&] { return robot->status == DispensingRobot::Delivering; });
    ASSERT_TRUE(first);
    // Both boxes now exist. The first is still a child of the hand, while the robot's box refers
    // to the newer one.
    EXPECT_EQ(first->transform().parent(), &robot->sp->transform());
    ASSERT_TRUE(robot->box);
    EXPECT_EQ(robot->box->name, "Ventolin [200 doses]");
}

TEST_F(DispensaryDevicesTest, MissingLinksAreLoggedAndTheRobotDoesWhatItStillCan) {
    // The ordered product goes (a catalogue reload) before the robot reaches its shelf: no box.
    auto* gone = GameObject::Create("Unloaded Product")->AddComponent<Calyra::TakeableProduct>();
    gone->objectName = "Gone [1]";
    gone->shelf = 6;
    robot->FetchProduct(*gone, "Robot Dispensary Waypoint", Named("Box Drop Off Point"));
    // The order has been accepted, but the box is made from the product only at the shelf, so
    // destroying it now makes that later step find nothing.
    GameObject::DestroyImmediate(&gone->gameObject());
    StepUntil([&] { return robot->status == DispensingRobot::Delivering; });
    EXPECT_TRUE(logs.Contains("DispensingRobot::MakeBox::The ordered product is gone; no box is made."));
    EXPECT_FALSE(robot->box);

    // No drop-off point: the box stays in the hand and the robot goes home.
    robot->FetchProduct(*product, "Robot Dispensary Waypoint", nullptr);
    // The longer limit covers the drive to the shelf, the pause and the drive to the counter in
    // one wait.
    StepUntil([&] { return robot->status == DispensingRobot::Docked; }, 60.f);
    EXPECT_TRUE(logs.Contains("DispensingRobot::OnTargetReached::Box drop off position unknown. Cannot drop box."));
    // The box was made at the shelf as usual; without a drop-off point the hand-over is skipped,
    // yet the status still becomes Docked.
    ASSERT_TRUE(robot->box);
    const Engine::Ref<GameObject> first = robot->box;
    EXPECT_EQ(first->transform().parent(), &robot->sp->transform());

    // No hand: no new box; the one held stays.
    robot->sp = nullptr;
    // This stage needs the box left in the hand by the one before; the stages share one robot and
    // depend on their order.
    robot->FetchProduct(*product, "Robot Dispensary Waypoint", Named("Box Drop Off Point"));
    StepUntil([&] { return robot->status == DispensingRobot::Delivering; });
    EXPECT_TRUE(logs.Contains("DispensingRobot::COULDN'T SPAWN BOX, NO SPAWN POINT FOUND!"));
    EXPECT_EQ(robot->box, first);
    // The link to the hand is null by now, so the check asks for some parent instead of naming the
    // hand.
    EXPECT_NE(first->transform().parent(), nullptr);

    // No such waypoint: the robot switches itself off.
    robot->GoToWaypoint("Nowhere Waypoint");
    EXPECT_TRUE(logs.Contains("DispensingRobot::GoToWaypoint::Could not find waypointName, disabling."));
    EXPECT_FALSE(robot->gameObject().activeSelf());
}

TEST_F(DispensaryDevicesTest, TheShippedDisplayShowsItsTemperatureAndTheSanitiserCleansHands) {
    Step(61);
    const auto* display = Engine::ObjectQueries::FindObjectOfType<Calyra::TempDisplay>();
    ASSERT_NE(display, nullptr);
    ASSERT_EQ(display->numbers.size(), 4u);
    std::vector<std::string> shown;
    for (const auto& digit : display->numbers) shown.push_back(digit->sprite);
    // After the unit sign, image 10, the digits run from the lowest place up: 21 gives 1, then 2,
    // and the unused place shows 0.
    EXPECT_EQ(shown, (std::vector<std::string>{"LEDnumbers02_10", "LEDnumbers02_1", "LEDnumbers02_2", "LEDnumbers02_0"}));

    auto* player = GameObject::Create("Players")->AddComponent<Velmora::PlayerManager>();
    player->avatar = GameObject::Create("Player");
    // Starts above zero, so that the 0 after washing shows a change.
    player->SetHandGerms(3);
    auto* sanitiser = Engine::ObjectQueries::FindObjectOfType<Calyra::InteractiveHandSanitizer>();
    ASSERT_NE(sanitiser, nullptr);
    // The verb acts for the entity set here, so it is set before the verb runs.
    sanitiser->interactingEntity = player->avatar;
    EXPECT_EQ(Testing::RunVerb(*sanitiser, "wash hands"), "You washed your hands.");
    EXPECT_FLOAT_EQ(player->handGerms, 0.f);
    EXPECT_TRUE(sanitiser->waterParticle->activeSelf());
}

class TempDisplayTest : public Testing::EngineTest {};

TEST_F(TempDisplayTest, TheUnitSignComesFirstThenTheDigitsAndTheMinusSignAsFarAsTheyFit) {
    const struct {
        std::int32_t temperature;
        // Image numbers by slot: 10 is the unit sign, 11 the minus sign. -5 gives 10, 5, 11, 0,
        // with the minus right after the highest digit. -125 needs all three places for its
        // digits, so the minus is left out.
        std::vector<int> images;
    } cases[] = {
        {21, {10, 1, 2, 0}},
        {0, {10, 0, 0, 0}},
        {-5, {10, 5, 11, 0}},
        {-125, {10, 5, 2, 1}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.temperature);
        auto* display = GameObject::Create("Fridge Display")->AddComponent<Calyra::TempDisplay>();
        display->numberTemplate = "LED Digit";
        display->temperature = c.temperature;
        // Both values are set before the first frame; 61 frames then give the display just over a
        // second before its digits are read.
        Step(61);
        std::vector<std::string> expected, shown;
        for (const int image : c.images) expected.push_back("LEDnumbers02_" + std::to_string(image));
        for (const auto& digit : display->numbers) shown.push_back(digit->sprite);
        EXPECT_EQ(shown, expected);
        // One child for each of the four slots.
        EXPECT_EQ(display->transform().childCount(), 4);
        GameObject::DestroyImmediate(&display->gameObject());
    }
}

} // namespace
