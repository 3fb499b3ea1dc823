/*
 * Drives the ward's interactive objects through their menu verbs and checks what each one reports:
 * returned and shown text, recorded actions, scenario events and scores. The fixture replaces the
 * action sink and the screen with recorders and marks one object as the player's avatar. A test
 * sets interactingEntity to say who acts, picks a verb with RunVerb and reads the recorders; the
 * result often depends on whether that entity is the avatar. The monitor is carried first and then
 * used on a body, and the walking frame sends a character over the nav mesh and waits for its
 * arrival.
 */
#include "conversation/SpeechBubbleController.h"
#include "core/GameScreen.h"
#include "core/Globals.h"
#include "core/SessionActions.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/navigation/NavMesh.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/ui/Text.h"
#include "engine/animation/Animation.h"
#include "engine/audio/AudioSource.h"
#include "engine/model/SkinnedMeshRenderer.h"
#include "pharmacy/InteractiveTeddy.h"
#include "pharmacy/PegObject.h"
#include "scenario/RunningScenario.h"
#include "support/NavGeometry.h"
#include "world/CarriedObject.h"
#include "world/Conversationalist.h"
#include "world/InteractiveAlarm.h"
#include "world/InteractivePhone.h"
#include "world/InteractiveSink.h"
#include "world/InteractiveVitalsMonitor.h"
#include "world/InteractiveWalkingFrame.h"
#include "world/PlayerManager.h"
#include "world/VerbTables.h"
#include "world/Walker.h"

#include <gmock/gmock.h>

#include <string>
#include <vector>

namespace {

using Velmora::InteractiveObject;
using Velmora::InteractiveVitalsMonitor;
using Mode = InteractiveVitalsMonitor::Mode;

using Testing::RunVerb;
using Testing::Verbs;

// A running scenario in the ward: the player's avatar, the session log and the game text recorded.
class WardObjectsTest : public Testing::RunningScenario {
protected:
    WardObjectsTest() {
        scenario->ready = true;
        // The manager holds the player's hand germs, and its avatar is the object that the ward
        // objects compare their user with.
        player = scenario->gameObject().AddComponent<Velmora::PlayerManager>();
        avatar = Engine::GameObject::Create("Player");
        player->avatar = avatar;
        // Both recorders capture this, so they may run only while the fixture's vectors exist.
        // Actions are joined as "action:value", such as "poked bear:teddy".
        Velmora::SessionActions::SetSink(
            [this](const std::string& action, const std::string& value) { actions.push_back(action + ":" + value); });
        // Install hands back the views it replaces, kept for the destructor. The second callback
        // answers false to everything.
        previous = Velmora::GameScreen::Install({[this](const std::string& text) { shown.push_back(text); },
                                                 [](const std::string&) { return false; }});
    }
    ~WardObjectsTest() override {
        // The world goes first, while actions and shown still exist. After this body the members
        // are destroyed, and the base destructor runs later still, so objects dying then could
        // write to vectors that are gone.
        world.reset();
        Velmora::GameScreen::Install(previous);
    }

    // The scene object's name gets " Obj" added while objectName stays bare, so an expected text
    // such as "vitals for table" also shows which of the two names was used. objectName is set
    // after AddComponent has returned.
    template <typename T> T* Make(const std::string& objectName) {
        auto* object = Engine::GameObject::Create(objectName + " Obj")->AddComponent<T>();
        object->objectName = objectName;
        return object;
    }

    // Vitals are filled by the component itself, so a test changes just the readings it cares
    // about.
    Velmora::Conversationalist* Patient(const std::string& id) {
        auto* patient = Engine::GameObject::Create(id)->AddComponent<Velmora::Conversationalist>();
        patient->npcID = id;
        return patient;
    }
    // An object the monitor can be used on: the patient's body, as the context menu picks it.
    InteractiveObject* Body(Velmora::Conversationalist& patient) {
        // Adds a new component on each call, so call it once per patient. The monitor is given
        // this object and has to find the patient on the same game object.
        return patient.gameObject().AddComponent<InteractiveObject>();
    }

    // "points|rationale|context" of every score event so far.
    std::vector<std::string> Scores() const {
        // Follows the container's own order. Tests that take back() as the latest event rely on
        // that order being the order of scoring.
        std::vector<std::string> found;
        for (const auto& [key, event] : scenario->scoreEvents)
            found.push_back(std::to_string(event.score->score) + "|" + event.score->rationale + "|" + event.context);
        return found;
    }

    // Reads a static set, as the events of a whole test collect there.
    static bool Fired(const std::string& id) { return Velmora::Scenario::usedEvents.contains(id); }

    Velmora::PlayerManager* player = nullptr;
    Engine::GameObject* avatar = nullptr;
    std::vector<std::string> actions;
    std::vector<std::string> shown;
    Velmora::GameScreen::Views previous;
};

TEST_F(WardObjectsTest, OnlyThePlayerWashingAtTheSinkCleansThePlayersHandsAndTheWaterRunsItsTime) {
    auto* sink = Make<Velmora::InteractiveSink>("sink");
    Engine::GameObject* water = Engine::GameObject::Create("Water");
    water->SetActive(false);
    // The sink switches this object on and off; it starts inactive so that the change can be seen.
    sink->waterParticle = water;
    sink->interactingEntity = avatar;
    EXPECT_EQ(Verbs(sink->getMenuOptions(false)), (std::vector<std::string>{"wash hands"}));

    // Anyone may wash and gets the same answer, but the germs belong to the player, so they stay
    // at the starting value of 1 here.
    sink->interactingEntity = Engine::GameObject::Create("Nurse");
    EXPECT_EQ(RunVerb(*sink, "wash hands"), "You washed your hands.");
    EXPECT_FLOAT_EQ(player->handGerms, 1.f) << "a character's clean hands are not the player's";

    sink->interactingEntity = avatar;
    EXPECT_EQ(RunVerb(*sink, "wash hands"), "You washed your hands.");
    EXPECT_FLOAT_EQ(player->handGerms, 0.f);
    // Two entries, because the nurse's washing was put on the screen too.
    EXPECT_EQ(shown, (std::vector<std::string>{"You washed your hands.", "You washed your hands."}));
    EXPECT_TRUE(water->activeSelf());
    // No step lies between the two washes, so the time runs from this point for both: three
    // seconds plus two steps to get past the end.
    Step(60 * 3 + 2);
    EXPECT_FALSE(water->activeSelf()) << "the water runs for particleTime";
}

TEST_F(WardObjectsTest, TheMonitorCarriedInAModeReadsThePatientAndReportsTheReading) {
    auto* monitor = Make<InteractiveVitalsMonitor>("monitor");
    monitor->interactingEntity = avatar;
    EXPECT_EQ(Verbs(monitor->getMenuOptions(false)),
              (std::vector<std::string>{"check temperature", "check heart rate", "check oxygen saturation",
                                        "check respiratory rate", "check blood pressure"}));
    Velmora::Conversationalist* patient = Patient("rosa");
    // Chosen so that rounding shows in each text: 37.24 becomes 37.2, 112.4 becomes 112, 17.6
    // becomes 18 and 84.4 becomes 84. SpO2 is stored as a fraction, so 0.97 is shown as 97.0%.
    patient->vitals->temperature = 37.24f;
    patient->vitals->heartRate = 112.4f;
    patient->vitals->SpO2 = 0.97f;
    patient->vitals->respiratoryRate = 17.6f;
    patient->vitals->BPsystolic = 132;
    patient->vitals->BPdiastolic = 84.4f;
    InteractiveObject* body = Body(*patient);

    const struct {
        const char* verb;
        Mode mode;
        const char* text;
        const char* event;
    } cases[] = {
        {"check temperature", Mode::Temperature, "Temperature: 37.2", "player.temperature.rosa"},
        {"check heart rate", Mode::HeartRate, "HR: 112", "player.heartrate.rosa"},
        {"check oxygen saturation", Mode::SpO2, "SpO2: 97.0%", "player.spo2.rosa"},
        {"check respiratory rate", Mode::RespiratoryRate, "RR: 18", "player.respiratoryrate.rosa"},
        {"check blood pressure", Mode::BloodPressure, "BP: 132 / 84", "player.bloodpressure.rosa"},
    };
    // Runs the same monitor through all five modes, so each round also shows that it can be picked
    // up again after being put down.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.verb);
        shown.clear();
        EXPECT_EQ(RunVerb(*monitor, c.verb), "");
        // Choosing a verb only takes the monitor in hand in that mode; the reading and its event
        // wait for UseOn, as the check before it confirms.
        EXPECT_EQ(Velmora::CarriedObject::carrying.Get(), monitor);
        EXPECT_EQ(monitor->selectedMode, c.mode);
        EXPECT_FALSE(Fired(c.event));
        EXPECT_EQ(monitor->UseOn(body), "");
        EXPECT_EQ(shown, (std::vector<std::string>{c.text}));
        EXPECT_TRUE(Fired(c.event));
        EXPECT_FALSE(Velmora::CarriedObject::carrying) << "put down after the reading";
        // Putting the monitor down does not forget the patient, which its screen needs to keep
        // following the vitals.
        EXPECT_EQ(monitor->currentPatient.Get(), patient);
    }
}

TEST_F(WardObjectsTest, TheMonitorOnSomethingWithoutVitalSignsIsPutDownAndReportsNothing) {
    auto* monitor = Make<InteractiveVitalsMonitor>("monitor");
    RunVerb(*monitor, "check heart rate");
    auto* table = Make<InteractiveObject>("table");
    // The table has no patient to read. The monitor is put down all the same, so the player is not
    // left carrying it after a failed reading.
    EXPECT_EQ(monitor->UseOn(table), "");
    EXPECT_TRUE(logs.Contains("InteractiveVitalsMonitor::Fire::Could not get vitals for table"));
    EXPECT_FALSE(Velmora::CarriedObject::carrying);
    EXPECT_TRUE(shown.empty());
    // The whole set must be empty, so picking the monitor up may not fire an event either.
    EXPECT_TRUE(Velmora::Scenario::usedEvents.empty());
}

// Hands must be clean before measuring when the scenario enforces hygiene: the germs, rounded half
// to even, are scored against the player, and each measurement makes them 0.5 dirtier.
TEST_F(WardObjectsTest, MeasuringWithUncleanHandsCostsTheRoundedGermsWhenTheScenarioEnforcesHygiene) {
    auto* monitor = Make<InteractiveVitalsMonitor>("monitor");
    InteractiveObject* body = Body(*Patient("rosa"));
    // One full measurement. The verb has to be chosen each time, since using the monitor puts it
    // down.
    const auto measure = [&](Engine::GameObject* who) {
        monitor->interactingEntity = who;
        RunVerb(*monitor, "check heart rate");
        monitor->UseOn(body);
    };
    const std::string penalty = "|Your hands were not clean.|Checked vital signs";

    // The penalty comes from the germs before the measurement adds its 0.5: hands at 1 cost 1 and
    // end at 1.5. In the other order 1.5 would round to 2.
    measure(avatar);
    EXPECT_EQ(Scores(), (std::vector<std::string>{"-1" + penalty})) << "hands start unwashed";
    EXPECT_FLOAT_EQ(player->handGerms, 1.5f);

    player->SetHandGerms(0);
    // From 0 there is no score event, but the hands still end at 0.5, which the next measurement
    // depends on.
    measure(avatar);
    EXPECT_EQ(Scores().size(), 1u) << "clean hands cost nothing";
    measure(avatar);
    // What counts is that the germs are above zero, not that the rounded points are, so an event
    // worth 0 is still added.
    EXPECT_EQ(Scores().back(), "0" + penalty) << "0.5 rounds to 0 and is still recorded";
    // A tie between 2 and 3 goes to the even number. Rounding halves away from zero would give -3
    // here and -1 for the 0.5 above.
    player->SetHandGerms(2.5f);
    measure(avatar);
    EXPECT_EQ(Scores().back(), "-2" + penalty) << "2.5 rounds to 2";
    EXPECT_FLOAT_EQ(player->handGerms, 3.f);

    // Nothing is scored for the nurse either: the count checked further down is still 3, from the
    // -1, 0 and -2 events.
    measure(Engine::GameObject::Create("Nurse"));
    EXPECT_FLOAT_EQ(player->handGerms, 3.f) << "a character's measurement leaves the player's hands alone";

    // Turns off the scoring alone; the hands still get dirtier, from 3 to 3.5.
    scenario->scenarioManifestItem.enforceHandHygiene = false;
    measure(avatar);
    EXPECT_EQ(Scores().size(), 3u);
    EXPECT_FLOAT_EQ(player->handGerms, 3.5f);

    // Once the scenario has ended, measuring no longer changes the germs, so the value stays where
    // the last measurement left it.
    scenario->scenarioEnded = true;
    measure(avatar);
    EXPECT_FLOAT_EQ(player->handGerms, 3.5f) << "no germs once the scenario has ended";
}

TEST_F(WardObjectsTest, EveryScenarioStartsWithUnwashedHands) {
    // Cleans the hands first, because they already start at 1 and the check would otherwise pass
    // without SimulationStarted doing anything.
    player->SetHandGerms(0);
    player->SimulationStarted();
    EXPECT_FLOAT_EQ(player->GetHandGerms(), 1.f);
}

TEST_F(WardObjectsTest, TheScreenFollowsTheLastPatientMeasuredAndBlanksOnceItIsGone) {
    auto* monitor = Make<InteractiveVitalsMonitor>("monitor");
    Engine::Text* labels[5];
    // The labels are kept in the order in which screen() reads them and blank lists them: blood
    // pressure, heart rate, respiration, oxygen, temperature.
    for (int i = 0; i < 5; ++i)
        labels[i] = Engine::GameObject::Create("Label " + std::to_string(i))->AddComponent<Engine::Text>();
    monitor->bpText = labels[0];
    monitor->HRText = labels[1];
    monitor->RRText = labels[2];
    monitor->spo2Text = labels[3];
    monitor->tempText = labels[4];
    const auto screen = [&] {
        std::vector<std::string> texts;
        for (const Engine::Text* label : labels)
            texts.push_back(label->text);
        return texts;
    };
    const std::vector<std::string> blank{"BP: --/--", "HR: --", "RR: --", "SpO2: --%", "Temp: --°C"};
    // The texts are written while stepping, not when the labels are assigned, so a few steps are
    // needed before each comparison.
    Step(3);
    EXPECT_EQ(screen(), blank);

    Velmora::Conversationalist* patient = Patient("rosa");
    // Sets the patient directly, without a measurement, so nothing but the screen is involved.
    monitor->SetCurrentPatient(patient);
    // Only the heart rate is changed, and after the patient was chosen. The other numbers expected
    // below are those a new patient starts with.
    patient->vitals->heartRate = 90;
    Step(3);
    EXPECT_EQ(screen(), (std::vector<std::string>{"BP: 115 / 75", "HR: 90", "RR: 14", "SpO2: 96.0%", "Temp: 37.0°C"}));

    // The monitor keeps its link to the patient, so it has to notice that the object is gone and
    // go back to the dashes. The local pointer is not to be used from here on.
    Engine::GameObject::DestroyImmediate(&patient->gameObject());
    Step(3);
    EXPECT_EQ(screen(), blank);
}

// A character walks to the frame's mount point and takes hold; the walk's ranges are the frame's for
// that walk only.
class WalkingFrameTest : public WardObjectsTest {
protected:
    // Builds an empty 10 m floor, with the frame 4 m from where the characters start, so the way
    // to it is a straight line.
    WalkingFrameTest() {
        Engine::NavMeshSources room;
        Testing::AddFloor(room.walkable, -5, -5, 5, 5);
        EXPECT_EQ(Engine::NavMesh::Load("Ward", room), "");
        frame = Make<Velmora::InteractiveWalkingFrame>("walking frame");
        frame->transform().SetPosition({2.f, 0.f, 0.f});
        mount = Engine::GameObject::Create("Mount Point");
        mount->transform().SetParent(&frame->transform());
        // Set after the parent and given in world coordinates, which puts the mount point 0.4 m
        // from the frame on its -z side.
        mount->transform().SetPosition({2.f, 0.f, -0.4f});
        frame->mountPoint = mount;
        // Called by hand once the position and the mount point are in place. A reset later brings
        // the frame back to (2, 0, 0), the place it has at this moment.
        frame->Awake();
    }

    // Agent and identity are added before the walker. The id starts the event names, as in
    // "alf.held.walking frame", and log lines use the body's name.
    Velmora::Walker* Character(const std::string& id, const Engine::Vector3& at) {
        Engine::GameObject* body = Engine::GameObject::Create(id + " body");
        body->transform().SetPosition(at);
        body->AddComponent<Engine::NavMeshAgent>();
        body->AddComponent<Velmora::Conversationalist>()->id = id;
        return body->AddComponent<Velmora::Walker>();
    }

    Velmora::InteractiveWalkingFrame* frame = nullptr;
    Engine::GameObject* mount = nullptr;
};

TEST_F(WalkingFrameTest, ACharacterWalksToTheFrameHoldsItAndLetsGo) {
    Velmora::Walker* walker = Character("alf", {-2.f, 0.f, 0.f});
    Step();
    // Unlike the frame's own 1 and 3, so that borrowing and giving back can each be seen.
    walker->walkerDestination.targetRange = 0.4f;
    walker->walkerDestination.nearbyRange = 1.5f;
    frame->interactingEntity = &walker->gameObject();
    EXPECT_EQ(Verbs(frame->getMenuOptions(false)), (std::vector<std::string>{"highlight", "use"}));

    EXPECT_EQ(RunVerb(*frame, "use"), "");
    // The frame is reserved as soon as the walk begins. That is why the menu already offers "stop
    // using" below while the character is still on its way.
    EXPECT_EQ(frame->avatar.Get(), &walker->gameObject());
    EXPECT_FLOAT_EQ(walker->walkerDestination.targetRange, 1.f);
    EXPECT_FLOAT_EQ(walker->walkerDestination.nearbyRange, 3.f);
    EXPECT_EQ(Verbs(frame->getMenuOptions(false)), (std::vector<std::string>{"highlight", "stop using"}));

    // Steps until the event is there, for at most ten seconds, so the checks after it see the
    // state right at the arrival.
    for (int i = 0; i < 600 && !Fired("alf.held.walking frame"); ++i) Step();
    ASSERT_TRUE(Fired("alf.held.walking frame"));
    EXPECT_TRUE(logs.Contains("Arrived at the walking frame"));
    // The frame is hung under the walker and so moves along with it; letting go sets the parent
    // back to none.
    EXPECT_EQ(frame->transform().parent(), &walker->transform());
    // Lowered from 0.6 while the frame is held and raised again on release, so a walker with a
    // frame is asked for less progress.
    EXPECT_FLOAT_EQ(walker->minChange, 0.3f);
    EXPECT_FLOAT_EQ(walker->walkerDestination.targetRange, 0.4f) << "the walker's own ranges are back";
    EXPECT_FLOAT_EQ(walker->walkerDestination.nearbyRange, 1.5f);

    EXPECT_EQ(RunVerb(*frame, "stop using"), "");
    EXPECT_TRUE(Fired("alf.released.walking frame"));
    EXPECT_EQ(frame->transform().parent(), nullptr);
    EXPECT_FALSE(frame->avatar);
    EXPECT_FLOAT_EQ(walker->minChange, 0.6f);
}

TEST_F(WalkingFrameTest, AResetLetsGoOfTheUserAndPutsTheFrameBack) {
    Velmora::Walker* walker = Character("alf", {-2.f, 0.f, 0.f});
    Step();
    frame->interactingEntity = &walker->gameObject();
    RunVerb(*frame, "use");
    // The reset is to be tried on a frame in use, so the character must have taken hold first.
    for (int i = 0; i < 600 && !Fired("alf.held.walking frame"); ++i) Step();
    ASSERT_TRUE(Fired("alf.held.walking frame"));

    // Goes through the same release as "stop using", with its event, before the frame is put back
    // where it woke.
    frame->ResetState();
    EXPECT_TRUE(Fired("alf.released.walking frame"));
    EXPECT_FALSE(frame->avatar);
    EXPECT_EQ(frame->transform().parent(), nullptr);
    // Compared exactly: the position is restored from the stored one, not reached by walking.
    EXPECT_EQ(frame->transform().position(), Engine::Vector3(2.f, 0.f, 0.f));
    frame->interactingEntity = avatar;
    // The player's menu lacks the "highlight" that a character is offered.
    EXPECT_EQ(Verbs(frame->getMenuOptions(false)), (std::vector<std::string>{"use"}));
}

TEST_F(WalkingFrameTest, UseIsRefusedWhenOccupiedOrWithoutAWalkerAndASecondArrivalIsLeftStanding) {
    // The avatar has no Walker, and the frame needs one to send to the mount point.
    frame->interactingEntity = avatar;
    EXPECT_EQ(RunVerb(*frame, "use"), "I can't do that.");
    // Set directly to get the other refusal. It is tested before the missing walker, since the
    // avatar would otherwise get the same answer as above.
    frame->occupied = true;
    EXPECT_EQ(RunVerb(*frame, "use"), "Someone is already using that.");
    frame->occupied = false;

    Velmora::Walker* first = Character("alf", {-2.f, 0.f, 0.f});
    Velmora::Walker* second = Character("bea", {2.f, 0.f, -0.6f});
    Step();
    frame->interactingEntity = &first->gameObject();
    RunVerb(*frame, "use");
    // Reports an arrival by hand while alf, who reserved the frame, is still walking. The newcomer
    // is turned away with a log line; the frame stays unattached and no held event is fired for
    // bea.
    frame->WalkerArrived(second);
    EXPECT_TRUE(logs.Contains("InteractiveWalkingFrame::WalkerArrived:: bea body arrived at "
                              "InteractiveWalkingFrame, but it was already occupied."));
    EXPECT_FALSE(Fired("bea.held.walking frame"));
    EXPECT_EQ(frame->transform().parent(), nullptr);
}

TEST_F(WardObjectsTest, APegIsPlacedOnlyInItsOwnHole) {
    auto* hole = Make<InteractiveObject>("round hole");
    auto* other = Make<InteractiveObject>("square hole");
    auto* peg = Make<Calyra::PegObject>("round peg");
    peg->transform().SetPosition({1.f, 1.f, 1.f});
    // Awake remembers where the peg is at this moment, so it is moved to its proper place first
    // and away from it afterwards.
    peg->Awake();
    peg->hole = hole;
    peg->interactText = "It fits.";
    peg->transform().SetPosition({5.f, 5.f, 5.f});

    EXPECT_EQ(peg->interact(other), "You can't put that there!");
    // No target at all is refused like a wrong one, but leaves no action: the list at the end has
    // one attempt, for the square hole.
    EXPECT_EQ(peg->interact(nullptr), "You can't put that there!");
    EXPECT_EQ(peg->transform().position(), Engine::Vector3(5.f, 5.f, 5.f));
    EXPECT_EQ(peg->interact(hole), "It fits.");
    // The peg goes to its remembered place and not to the position of the hole object, which was
    // left where it was created.
    EXPECT_EQ(peg->transform().position(), Engine::Vector3(1.f, 1.f, 1.f)) << "where it woke";
    EXPECT_EQ(actions, (std::vector<std::string>{"attempted to place round peg in:square hole",
                                                 "placed round peg in:round hole"}));
}

TEST_F(WardObjectsTest, TheTeddyIsPokedAndSqueezedIntoItsClips) {
    Engine::GameObject* bear = Engine::GameObject::Create("Teddy");
    bear->AddComponent<Engine::SkinnedMeshRenderer>()->SetModelName("Teddy");
    auto* clips = bear->AddComponent<Engine::Animation>();
    auto* teddy = bear->AddComponent<Calyra::InteractiveTeddy>();
    teddy->objectName = "teddy";
    teddy->interactingEntity = avatar;
    // The teddy has neither collider nor menu data set up here; both verbs come from the class
    // itself.
    EXPECT_EQ(Verbs(teddy->getMenuOptions(false)), (std::vector<std::string>{"poke", "squeeze"}));

    EXPECT_EQ(RunVerb(*teddy, "poke"), "You poke the bear...");
    EXPECT_EQ(clips->playing(), "idle");
    EXPECT_EQ(RunVerb(*teddy, "squeeze"), "You squeeze the bear...");
    // The queue holds just what is still to come, so the clip already playing is not part of the
    // three.
    EXPECT_EQ(clips->queued(), 3u) << "three walks after the idle";
    EXPECT_EQ(actions, (std::vector<std::string>{"poked bear:teddy", "squeezed bear:teddy"}));
}

TEST_F(WardObjectsTest, TheAlarmSoundsEverywhereUntilDeactivatedAndAResetRestoresTheScenesState) {
    auto* alarm = Make<Velmora::InteractiveAlarm>("alarm");
    alarm->interactingEntity = avatar;
    // The test adds no AudioSource, so the alarm must have brought its own.
    const Engine::AudioSource* sound = alarm->GetComponent<Engine::AudioSource>();
    ASSERT_NE(sound, nullptr);
    EXPECT_EQ(Verbs(alarm->getMenuOptions(false)), (std::vector<std::string>{"activate"}));

    EXPECT_EQ(RunVerb(*alarm, "activate"), "Alarm pressed.");
    EXPECT_TRUE(alarm->activated);
    EXPECT_TRUE(sound->loop);
    // Zero means no positional sound, so the alarm is equally loud wherever the player stands.
    EXPECT_FLOAT_EQ(sound->spatialBlend, 0.f);
    // The menu offers just the verb that changes the present state.
    EXPECT_EQ(Verbs(alarm->getMenuOptions(false)), (std::vector<std::string>{"deactivate"}));
    EXPECT_EQ(RunVerb(*alarm, "deactivate"), "");
    EXPECT_FALSE(alarm->activated);
    EXPECT_FALSE(sound->isPlaying());
    EXPECT_EQ(actions, (std::vector<std::string>{"activated alarm:alarm", "deactivated alarm:alarm"}));

    // Activated in the scene: silent, but offering "deactivate", until a reset sounds it.
    Engine::GameObject* ringing = Engine::GameObject::Create("Ringing");
    // Kept inactive while the fields are set, so the alarm wakes with activated already true and
    // takes that as the state a reset returns to.
    ringing->SetActive(false);
    auto* started = ringing->AddComponent<Velmora::InteractiveAlarm>();
    started->objectName = "ringing alarm";
    started->activated = true;
    ringing->SetActive(true);
    started->interactingEntity = avatar;
    EXPECT_EQ(Verbs(started->getMenuOptions(false)), (std::vector<std::string>{"deactivate"}));
    RunVerb(*started, "deactivate");
    // Drops the record of the deactivation, so the list checked below holds only what the reset
    // does.
    actions.clear();
    // The reset brings back the state from the scene, not a silent one, and does it through the
    // normal activation with its recorded action.
    started->ResetState();
    EXPECT_TRUE(started->activated);
    EXPECT_EQ(actions, (std::vector<std::string>{"activated alarm:ringing alarm"}));
}

TEST_F(WardObjectsTest, ThePhoneCallsItsCharactersThatWillTalkThroughItsBubbleAndVoice) {
    Engine::GameObject* holder = Engine::GameObject::Create("Phone Characters");
    Engine::GameObject* bubbleObject = Engine::GameObject::Create("Bubble");
    // The bubble hangs under the holder, so the phone can find it from npcHolder without being
    // given it.
    bubbleObject->transform().SetParent(&holder->transform());
    auto* bubble = bubbleObject->AddComponent<Velmora::SpeechBubbleController>();
    Engine::GameObject* phoneObject = Engine::GameObject::Create("Telephone");
    // Inactive until npcHolder is set, because the phone looks for its bubble when it wakes; woken
    // earlier, it would have no holder to search.
    phoneObject->SetActive(false);
    auto* phone = phoneObject->AddComponent<Velmora::InteractivePhone>();
    phone->objectName = "phone";
    phone->npcHolder = holder;
    phoneObject->SetActive(true);
    EXPECT_EQ(phone->speechBubble.Get(), bubble);

    // Callers are components on the one holder, not bodies in the room. Name and id are filled in
    // before AddNPC, which is called on the class and not on a phone.
    const auto caller = [&](const std::string& id, const std::string& name) {
        auto* c = holder->AddComponent<Velmora::Conversationalist>();
        c->npcID = id;
        c->objectName = name;
        Velmora::InteractivePhone::AddNPC(c);
        return c;
    };
    Velmora::Conversationalist* doctor = caller("doctor", "Dr Okafor");
    // Set after she was added, and the menu still leaves her out, so the wish to talk is read when
    // the menu is built.
    caller("daughter", "Mia")->willTalk = false;
    phone->interactingEntity = avatar;
    EXPECT_EQ(Verbs(phone->getMenuOptions(false)), (std::vector<std::string>{"call Dr Okafor"}));
    // With true the menu lists everything, including the general verbs and callers who will not
    // talk.
    EXPECT_EQ(Verbs(phone->getMenuOptions(true)),
              (std::vector<std::string>{"examine", "smell", "highlight", "call Dr Okafor", "call Mia"}));
    // Having no body of their own, the callers borrow the phone's bubble and the audio source on
    // the holder.
    EXPECT_EQ(doctor->npcText.Get(), bubble);
    EXPECT_EQ(doctor->voiceSource.Get(), holder->GetComponent<Engine::AudioSource>());

    RunVerb(*phone, "call Dr Okafor");
    EXPECT_TRUE(doctor->isTalking);
    EXPECT_TRUE(Fired("player.doctor.talk"));

    Velmora::InteractivePhone::ClearNPCs();
    // The verbs are built from the list of callers, so an empty list leaves the player nothing to
    // do with the phone.
    EXPECT_EQ(Verbs(phone->getMenuOptions(false)), (std::vector<std::string>{}));
}

} // namespace
