/*
 * Spawns the sample pharmacy scenario's characters into real scenes and checks what they find
 * there: their records, bodies, head and mouth points, and the medical devices they wear. The
 * fixture loads the scenario document first and the Pharmacy scene after it, and its helpers then
 * make characters with the fields a loader would fill. Tests of the record wait for it to be read,
 * while the ward tests load another scene and fill a patient's attachments by hand. DoSpawnActions
 * then moves devices from a tray to the body, and unloading puts them back.
 */
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/model/SkinnedMeshRenderer.h"
#include "pharmacy/PharmacyPatientNPC.h"
#include "world/AutoBlinker.h"
#include "world/InteractiveNPC.h"
#include "world/InteractivePhone.h"
#include "world/InteractiveVitalsMonitor.h"
#include "world/Reacher.h"
#include "world/ScenarioCharacters.h"
#include "world/SpawnManager.h"
#include "world/SpawnPoint.h"

#include <glm/geometric.hpp>

#include <string>

using Engine::GameObject;
using Velmora::Conversationalist;
using Velmora::InteractiveNPC;
using Velmora::SpawnManager;

namespace {

// The sample pharmacy scenario's characters made in its scene the way the scenario loader makes them.
class SampleScenarioCharactersTest : public Testing::ScenarioCharacters {
protected:
    SampleScenarioCharactersTest() {
        // The managers outlive scene loads, as the game system's do.
        Engine::Object::DontDestroyOnLoad(&scenario->gameObject());
        // These fields and the document have to be in place before a character is made: Give
        // copies the directory into it, and its definition is read from the loaded document.
        scenario->directory = "Sample Pharmacy_en_au";
        scenario->xmlFilename = SourcePath("data/scenarios/Sample Pharmacy_en_au/scenario.xml");
        EXPECT_TRUE(scenario->xmlDoc.LoadFile(scenario->xmlFilename));
        scenario->upToDate = true;
        EXPECT_TRUE(Engine::SceneManager::LoadScene("Pharmacy"));
        Step();
    }

    // Works on the fields that talking characters with and without a body share. The path picks
    // the character's own record out of the document: the id "customer" gives
    // /scenario/NPCs/NPC[@id='customer'].
    template <typename T>
    void Give(T& character, const std::string& id, bool atLoad, const std::string& spawn) {
        character.npcID = id;
        character.spawnOnLoad = atLoad;
        character.spawnPoint = spawn;
        character.directory = scenario->directory;
        character.xPath = "/scenario/NPCs/NPC[@id='" + id + "']";
    }

    // The body comes from the avatar's template, placed by the named spawn point, and the
    // character component is added to it afterwards. T lets a test ask for a more specialised
    // character on the same body.
    template <typename T = InteractiveNPC>
    T* SpawnBody(const std::string& id, const std::string& avatar, bool atLoad, const std::string& spawn) {
        const SpawnManager* spawner = Velmora::Globals::spawnManager.Get();
        GameObject* body = SpawnManager::GetSpawnPoint(spawn)->Spawn(spawner->GetNPC(avatar), false);
        auto* character = body->AddComponent<T>();
        Give(*character, id, atLoad, spawn);
        character->avatar = avatar;
        // The component was added while its id, path and avatar were still empty, so setup is run
        // again now that they are filled in.
        character->RerunSetup();
        return character;
    }
};

TEST_F(SampleScenarioCharactersTest, EveryCharacterIsReadyAndInItsPlace) {
    InteractiveNPC* customer = SpawnBody("customer", "WomanCasual", true, "Counter");
    InteractiveNPC* carer = SpawnBody("carer", "ManCasual", false, "Waiting Area");

    // The doctor is a voice on the telephone: the component sits on the phone's holder object
    // instead of a spawned body, and it is marked disembodied and given its id before the phone
    // takes it on.
    auto* phone = GameObject::Find("Telephone")->GetComponent<Velmora::InteractivePhone>();
    auto* doctor = phone->npcHolder->AddComponent<Conversationalist>();
    doctor->disembodied = true;
    Give(*doctor, "doctor", true, "telephone");
    Velmora::InteractivePhone::AddNPC(doctor);
    WaitForReading();

    // The casts bring the two InteractiveNPC pointers to the doctor's type, because a braced list
    // in a range-for needs one element type.
    for (const Conversationalist* character :
         {static_cast<Conversationalist*>(customer), static_cast<Conversationalist*>(carer), doctor}) {
        SCOPED_TRACE(character->npcID);
        EXPECT_EQ(character->readyState, Conversationalist::ReadyState::Ready);
        EXPECT_EQ(Conversationalist::Find(character->npcID), character);
    }
    EXPECT_EQ(customer->objectName, "Jess Arden");
    // On the floor's navigation mesh at the point.
    EXPECT_LT(glm::distance(customer->transform().position(),
                            GameObject::Find("Counter Spawn Point")->transform().position()),
              0.1f);
    // This is a separate object from headTarget, which the next test finds to be the skeleton's
    // own head bone.
    EXPECT_EQ(customer->head->gameObject().name, "FakeHead");
    EXPECT_TRUE(customer->gameObject().activeSelf());
    EXPECT_FALSE(carer->gameObject().activeSelf()); // shown later by a spawn event
    EXPECT_EQ(doctor->objectName, "Dr Ollen");
    EXPECT_EQ(phone->npcHolder->name, "Phone Characters");

    // Unloading the scenario leaves the telephone's holder for the next one.
    const Engine::Ref<GameObject> holder = phone->npcHolder;
    // The holder is watched through a Ref, which turns false if its object is destroyed. A frame
    // runs after the unloading, so the checks see the scene as it is left for the next scenario.
    Conversationalist::UnloadNPCs();
    SpawnManager::RefreshSpawnPoints();
    SpawnManager::UnloadSpawnedObjects(true);
    Step();
    EXPECT_TRUE(holder);
    EXPECT_TRUE(Conversationalist::allConversationalists.empty());
    EXPECT_EQ(GameObject::Find("WomanCasual"), nullptr);
}

// Avatar names pick the bodies scenarios tell their characters apart by; a spawned character finds
// its head on the body's skeleton and blinks, and the player's hands find their shoulders.
TEST_F(SampleScenarioCharactersTest, EachAvatarWearsItsBodyAndCharactersBlink) {
    const SpawnManager* spawner = Velmora::Globals::spawnManager.Get();
    const struct {
        const char* avatar;
        const char* body;
    } avatars[] = {{"WomanCasual", "Female"},   {"ManCasual", "Male"},     {"older_person", "Older"},
                   {"child", "Child"},          {"middle_aged_man", "Male"}, {"middle_aged_anglo_woman", "Female"},
                   {"police_officer", "Male"}};
    // Several names share a model: ManCasual, middle_aged_man and police_officer all wear "Male".
    // The seven names come down to four bodies, so a change to one model can affect several
    // avatars.
    for (const auto& a : avatars) {
        SCOPED_TRACE(a.avatar);
        GameObject* made = Engine::Object::Instantiate(*spawner->GetNPC(a.avatar));
        EXPECT_EQ(made->GetComponent<Engine::SkinnedMeshRenderer>()->modelName(), a.body);
        Engine::Object::DestroyImmediate(made);
    }
    for (int number : {0, 1}) {
        GameObject* player = Engine::Object::Instantiate(*spawner->GetPlayerTemplate(number));
        // No frame is stepped between making the player and this check, so the shoulders have to
        // be found while the template is being instantiated.
        const auto* hands = player->GetComponent<Velmora::Reacher>();
        ASSERT_NE(hands, nullptr);
        EXPECT_TRUE(hands->leftShoulder && hands->rightShoulder) << player->name;
        Engine::Object::DestroyImmediate(player);
    }

    InteractiveNPC* customer = SpawnBody("customer", "WomanCasual", true, "Counter");
    EXPECT_EQ(customer->headTarget->gameObject().name, "mixamorig:Head");
    const auto* face = customer->GetComponent<Engine::SkinnedMeshRenderer>();
    ASSERT_NE(customer->GetComponent<Velmora::AutoBlinker>(), nullptr);
    float widest = 0.f;
    // A blink is short and may fall on any frame, so the largest weight seen is kept; reading the
    // weight once at the end could easily miss it. At sixty frames a second, 330 frames are about
    // 5.5 seconds.
    for (int frame = 0; frame < 330; ++frame) {
        Step();
        widest = std::max(widest, face->GetBlendShapeWeight(0));
    }
    EXPECT_GT(widest, 80.f);
}

// The customer's record has an oximeter on: the one on the counter's tray goes onto the body's ring
// finger and back onto the tray when the customer leaves; the masks' mouth point is on the head.
TEST_F(SampleScenarioCharactersTest, TheCustomerWearsTheTraysOximeterUntilLeaving) {
    auto* customer = SpawnBody<Calyra::PharmacyPatientNPC>("customer", "WomanCasual", true, "Counter");
    // The wait comes to one second, 20 steps of 0.05 s. It has to come before DoSpawnActions,
    // which works from the attachments that the record supplies.
    WaitForReading();
    ASSERT_TRUE(customer->oxygenMaskMountPoint);
    EXPECT_EQ(customer->oxygenMaskMountPoint->gameObject().name, "MouthMountPoint");
    EXPECT_EQ(customer->oxygenMaskMountPoint->parent(), customer->headTarget.Get());
    const Engine::Transform* tray = &GameObject::Find("Device Tray")->transform();
    GameObject* oximeter = GameObject::Find("Pulse Oximeter");
    GameObject* cuff = GameObject::Find("Blood Pressure Cuff");
    const Engine::Vector3 onTray = oximeter->transform().position();

    customer->DoSpawnActions();
    ASSERT_NE(customer->pulseOximeterMountPoint.Get(), nullptr);
    EXPECT_EQ(customer->pulseOximeterMountPoint->gameObject().name, "mixamorig:LeftHandRing1");
    EXPECT_EQ(oximeter->transform().parent(), customer->pulseOximeterMountPoint.Get());
    // The cuff lies on the same tray but is not taken, which shows that devices are picked by what
    // the record has on and not by what is at hand.
    EXPECT_EQ(cuff->transform().parent(), tray);

    customer->Unload();
    Step();
    EXPECT_EQ(oximeter->transform().parent(), tray);
    // The position was noted before DoSpawnActions moved the oximeter, so this proves it is back
    // in its old place and not merely under its old parent.
    EXPECT_LT(glm::distance(oximeter->transform().position(), onTray), 1e-4f);
}

// In the ward a patient in a west bed takes the oximeter from the ward's own tray, and the monitor
// over that bed shows the patient.
TEST_F(SampleScenarioCharactersTest, AWardPatientWearsTheWardTraysOximeterAndItsBedsMonitorShowsIt) {
    ASSERT_TRUE(Engine::SceneManager::LoadScene("Ward"));
    Step();
    GameObject* body = Engine::Object::Instantiate(*Velmora::Globals::spawnManager->GetNPC("WomanCasual"));
    // The patient is put at the bed before DoSpawnActions runs, because the monitor expected below
    // is the one belonging to this bed.
    body->transform().SetPosition(GameObject::Find("Bed 1")->transform().position());
    auto* patient = body->AddComponent<Calyra::PharmacyPatientNPC>();
    patient->npcID = "ann";
    // The attachment is filled in directly instead of being read from a scenario record. The
    // reference stays useful after DoSpawnActions, which writes the chosen device, its former
    // parent and the monitor into this same entry.
    auto& oximeter = patient->attachments[0].emplace(Calyra::Attachment::Types::PulseOximeter);
    oximeter.isAttached = true;

    patient->DoSpawnActions();
    ASSERT_NE(oximeter.chosen.Get(), nullptr);
    EXPECT_EQ(oximeter.chosen->transform().parent(), patient->pulseOximeterMountPoint.Get());
    EXPECT_EQ(oximeter.originalParent.Get(), &GameObject::Find("Device Tray")->transform());
    ASSERT_NE(oximeter.currentVitalsMonitor.Get(), nullptr);
    EXPECT_EQ(oximeter.currentVitalsMonitor->gameObject().name, "Vitals Monitor 1");
    EXPECT_EQ(oximeter.currentVitalsMonitor->currentPatient.Get(), patient);
}

// Every device with a place on the body is on the ward's tray: a patient whose record has them all
// on wears each one at its mount point, the mouthpiece and the mask sharing the mouth's.
TEST_F(SampleScenarioCharactersTest, EveryWornDeviceKindIsOnTheWardsTray) {
    using Calyra::Attachment;
    ASSERT_TRUE(Engine::SceneManager::LoadScene("Ward"));
    Step();
    const struct {
        Attachment::Types type;
        const char* model;
        // A pointer to member lets one loop check a different mount point field for each row. It
        // names the field and not its value, so it can be set up before the patient exists and
        // read after the devices are on.
        Engine::Ref<Engine::Transform> Calyra::PharmacyPatientNPC::*mountPoint;
    } devices[] = {
        {Attachment::Types::PulseOximeter, "Pulse Oximeter", &Calyra::PharmacyPatientNPC::pulseOximeterMountPoint},
        {Attachment::Types::BloodPressureCuff, "Blood Pressure Cuff", &Calyra::PharmacyPatientNPC::bpCuffMountPoint},
        {Attachment::Types::IntubationMouthpiece, "Intubation Mouthpiece",
         &Calyra::PharmacyPatientNPC::oxygenMaskMountPoint},
        {Attachment::Types::OxygenMask, "Oxygen Mask", &Calyra::PharmacyPatientNPC::oxygenMaskMountPoint},
        {Attachment::Types::IVCannula, "IV Cannula", &Calyra::PharmacyPatientNPC::IVCannulaMountPoint},
        {Attachment::Types::ECGProbe1, "ECG Probe", &Calyra::PharmacyPatientNPC::ecgProbe1MountPoint},
    };
    GameObject* body = Engine::Object::Instantiate(*Velmora::Globals::spawnManager->GetNPC("WomanCasual"));
    body->transform().SetPosition(GameObject::Find("Bed 1")->transform().position());
    auto* patient = body->AddComponent<Calyra::PharmacyPatientNPC>();
    patient->npcID = "ann";
    for (const auto& d : devices) {
        // A kind's slot is its enum value less one, so a kind of value 1 goes into slot 0. The
        // lookup after DoSpawnActions has to use the same rule.
        auto& attachment = patient->attachments[static_cast<std::size_t>(d.type) - 1].emplace(d.type);
        attachment.isAttached = true;
    }

    patient->DoSpawnActions();
    for (const auto& d : devices) {
        SCOPED_TRACE(d.model);
        const auto& attachment = patient->attachments[static_cast<std::size_t>(d.type) - 1];
        // Stops the test before an empty slot, or one for which no device was found, is
        // dereferenced below.
        ASSERT_TRUE(attachment && attachment->chosen);
        EXPECT_EQ(attachment->chosen->name, d.model);
        ASSERT_TRUE(patient->*d.mountPoint);
        EXPECT_EQ(attachment->chosen->transform().parent(), (patient->*d.mountPoint).Get());
    }
}

} // namespace
