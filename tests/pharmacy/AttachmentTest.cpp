/*
 * Checks how an Attachment borrows a device model from the scene, hangs it on a patient's mount
 * point and gives it back. Apply finds the model by tag and distance and keeps the place it came
 * from, and applying again while it is on takes it off. Reset returns the model and keeps
 * isAttached, the flag that ToXml saves, while taking a device off with Detach clears it. The
 * scenes are built by hand at known positions, so the nearest object can be worked out from the
 * coordinates. The later tests cover patients that are switched off or unloaded, a shipped body,
 * and reading the flag from XML.
 */
#include "core/XmlHelper.h"
#include "engine/core/GameObject.h"
#include "engine/core/Template.h"
#include "engine/core/Transform.h"
#include "pharmacy/Attachment.h"
#include "pharmacy/PharmacyPatientNPC.h"
#include "support/EngineTest.h"
#include "world/Conversationalist.h"
#include "world/InteractiveVitalsMonitor.h"

#include <gtest/gtest.h>
#include <pugixml.hpp>

#include <glm/gtc/quaternion.hpp>

#include <cmath>
#include <string>

namespace Testing {
namespace {

using Calyra::Attachment;
using Calyra::PharmacyPatientNPC;
using Engine::GameObject;
using Engine::Vector3;

// Two patients with a finger to clip an oximeter on, and a bedside table holding oximeters.
class AttachmentTest : public EngineTest {
protected:
    // The fingers end up at (0.3, 1, 0) and (3.3, 1, 0), with the table between the patients at
    // (1, 1, 0).
    AttachmentTest() {
        patient = Patient("jess", Vector3(0, 0, 0));
        neighbour = Patient("pat", Vector3(3, 0, 0));
        table = GameObject::Create("Bedside Table");
        table->transform().SetPosition(Vector3(1, 1, 0));
    }

    PharmacyPatientNPC* Patient(const std::string& id, const Vector3& at) {
        GameObject* body = GameObject::Create(id);
        body->transform().SetPosition(at);
        GameObject* finger = GameObject::Create("Finger", &body->transform());
        finger->transform().localPosition = Vector3(0.3f, 1, 0);
        auto* npc = body->AddComponent<PharmacyPatientNPC>();
        npc->npcID = id;
        // Set by hand because this body has no skeleton whose bones could serve as mount points.
        npc->pulseOximeterMountPoint = &finger->transform();
        return npc;
    }

    static GameObject* Model(const std::string& tag, GameObject* parent, const Vector3& localPosition) {
        GameObject* model = GameObject::Create(tag + " Model", parent ? &parent->transform() : nullptr);
        // The tag is what ties a model to an attachment type; the object's name plays no part in
        // the choice.
        model->tag = tag;
        model->transform().localPosition = localPosition;
        // An uneven turn, so that a model returned without its old rotation is noticed by
        // ExpectAt.
        model->transform().localRotation = Engine::EulerRotation(Vector3(0, 30, 0));
        return model;
    }

    static bool SameRotation(const Engine::Quaternion& a, const Engine::Quaternion& b) {
        // A quaternion and its negative describe the same rotation, hence the absolute value. The
        // limit lets through a difference of about 1.6 degrees.
        return std::abs(glm::dot(a, b)) > 0.9999f;
    }

    static void ExpectAt(const GameObject& model, const Engine::Transform* parent, const Vector3& localPosition) {
        EXPECT_EQ(model.transform().parent(), parent);
        // Compared exactly, so the model has to get its old local position back without rounding
        // on the way.
        EXPECT_EQ(model.transform().localPosition, localPosition);
        EXPECT_TRUE(SameRotation(model.transform().localRotation, Engine::EulerRotation(Vector3(0, 30, 0))));
    }

    static std::string Written(const Attachment& attachment) {
        Velmora::Helpers::XmlHelper out;
        // The value is copied into the returned string before out is destroyed.
        return attachment.ToXml(out).attribute("isAttached").value();
    }

    PharmacyPatientNPC* patient = nullptr;
    PharmacyPatientNPC* neighbour = nullptr;
    GameObject* table = nullptr;
};

TEST_F(AttachmentTest, ApplyingMovesTheNearestFreeModelOntoThePatientAndApplyingAgainPutsItBack) {
    // In the world this model is at (1, 1, 0) and the other at (-3, 1, 0), so this one is nearer
    // to both patients.
    GameObject* near = Model("PulseOximeter", table, Vector3(0, 0, 0));
    GameObject* far = Model("PulseOximeter", table, Vector3(-4, 0, 0));
    Attachment oximeter(Attachment::Types::PulseOximeter);
    oximeter.isAttached = true;

    oximeter.Apply(*patient);
    EXPECT_TRUE(oximeter.alreadyAttached);
    EXPECT_EQ(oximeter.chosen.Get(), near);
    EXPECT_EQ(near->transform().parent(), patient->pulseOximeterMountPoint.Get());
    EXPECT_EQ(near->transform().localPosition, Vector3(0, 0, 0));
    // On the patient the model takes the pose meant for the mount, and its own turn of 30 degrees
    // is replaced.
    EXPECT_TRUE(SameRotation(near->transform().localRotation, Engine::EulerRotation(Vector3(90, 0, 0))));
    EXPECT_TRUE(logs.Contains("Attachment::Attach::Attached PulseOximeter to jess"));
    ExpectAt(*far, &table->transform(), Vector3(-4, 0, 0));

    // The neighbour's nearest model is on the first patient: it takes the free one, farther away.
    Attachment neighbours(Attachment::Types::PulseOximeter);
    neighbours.isAttached = true;
    // Seen from x = 3, the worn model at about x = 0.3 is still nearer than the free one at x =
    // -3. Choosing by distance alone would take it off the first patient.
    neighbours.Apply(*neighbour);
    EXPECT_EQ(neighbours.chosen.Get(), far);
    EXPECT_EQ(near->transform().parent(), patient->pulseOximeterMountPoint.Get());

    // The editor's toggle: applying a device that is on takes it off and clears what is saved.
    oximeter.Apply(*patient);
    ExpectAt(*near, &table->transform(), Vector3(0, 0, 0));
    EXPECT_FALSE(oximeter.alreadyAttached);
    EXPECT_FALSE(oximeter.isAttached);
    EXPECT_EQ(Written(oximeter), "False");
    EXPECT_TRUE(logs.Contains("Attachment::Detach::Detached PulseOximeter from jess"));
}

TEST_F(AttachmentTest, ResettingReturnsTheModelEvenToTheSceneRootAndKeepsWhatIsSaved) {
    // Without a parent the place to return to is the scene root, so a null parent must not be
    // mistaken for having nothing to return.
    GameObject* loose = Model("PulseOximeter", nullptr, Vector3(0.5f, 1, 0));
    Attachment oximeter(Attachment::Types::PulseOximeter);
    oximeter.isAttached = true;
    oximeter.Apply(*patient);
    ASSERT_EQ(loose->transform().parent(), patient->pulseOximeterMountPoint.Get());

    oximeter.Reset();
    ExpectAt(*loose, nullptr, Vector3(0.5f, 1, 0));
    EXPECT_FALSE(oximeter.alreadyAttached);
    // Reset is about the scene and not about the saved state, so the device still counts as
    // attached when written.
    EXPECT_TRUE(oximeter.isAttached);
    EXPECT_EQ(Written(oximeter), "True");

    // Put on again, it goes back to the place it had before its first attachment.
    oximeter.Apply(*patient);
    EXPECT_EQ(loose->transform().parent(), patient->pulseOximeterMountPoint.Get());
    oximeter.Detach();
    ExpectAt(*loose, nullptr, Vector3(0.5f, 1, 0));

    // A model removed from the scene while worn leaves nothing on the patient and nothing to return.
    oximeter.isAttached = true;
    oximeter.Apply(*patient);
    // Takes effect at once, so the attachment's chosen model is already gone when Reset runs.
    Engine::Object::DestroyImmediate(loose);
    oximeter.Reset();
    EXPECT_FALSE(oximeter.alreadyAttached);
    EXPECT_TRUE(oximeter.isAttached);
}

TEST_F(AttachmentTest, WhatCannotBeAttachedIsLoggedAndMovesNothing) {
    // A model with the right tag is present, so the mask is refused for its type and not for want
    // of a model.
    GameObject* mask = Model("SurgicalMask", table, Vector3(0, 0, 0));
    // The three cases fail at different points: the cuff has no mount point on this patient, the
    // mask's type is not handled, and the oximeter has a mount point but no model in the scene.
    const struct {
        Attachment::Types type;
        const char* line;
    } cases[] = {
        {Attachment::Types::BloodPressureCuff,
         "Attachment::Apply::Attempted to add a blood pressure cuff, but no mount point was set!"},
        {Attachment::Types::SurgicalMask, "Attachment::Attach::Unhandled attachment type SurgicalMask"},
        {Attachment::Types::PulseOximeter, "Attachment::Attach::Could not find a PulseOximeter in the scene to attach to!"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        Attachment attachment(c.type);
        attachment.isAttached = true;
        attachment.Apply(*patient);
        EXPECT_TRUE(logs.Contains(c.line));
        EXPECT_FALSE(attachment.alreadyAttached);
        // A failed attempt keeps the saved wish, so a later Apply can still succeed.
        EXPECT_TRUE(attachment.isAttached);
        // Nothing to return: detaching leaves the flag as it was.
        attachment.Detach();
        EXPECT_TRUE(attachment.isAttached);
    }
    ExpectAt(*mask, &table->transform(), Vector3(0, 0, 0));
}

TEST_F(AttachmentTest, TheMonitorNearestThePatientShowsItEvenWhenNothingCanBeAttached) {
    const auto monitor = [](const char* name, const Vector3& at) {
        GameObject* object = GameObject::Create(name);
        object->transform().SetPosition(at);
        return object->AddComponent<Velmora::InteractiveVitalsMonitor>();
    };
    auto* far = monitor("Far Monitor", Vector3(-5, 1, 0));
    auto* near = monitor("Near Monitor", Vector3(1, 1, 1));
    // Mirrored in z, so both near monitors are about 1.73 from the patient's origin, against about
    // 5.1 for the far one. The tie goes to the one created first.
    auto* equallyNear = monitor("Equally Near Monitor", Vector3(1, 1, -1));
    // A type that cannot be attached shows that choosing the monitor does not depend on the
    // attachment succeeding.
    Attachment faceShield(Attachment::Types::FaceShield);
    faceShield.isAttached = true;
    faceShield.Apply(*patient);
    EXPECT_TRUE(logs.Contains("Attachment::Attach::Unhandled attachment type FaceShield"));
    EXPECT_EQ(faceShield.currentVitalsMonitor.Get(), near) << "the first of equals";
    EXPECT_EQ(near->currentPatient.Get(), patient);
    EXPECT_FALSE(far->currentPatient);
    EXPECT_FALSE(equallyNear->currentPatient);
}

TEST_F(AttachmentTest, APatientSwitchedOffOrUnloadedReturnsItsModelsAndKeepsThemSaved) {
    GameObject* model = Model("PulseOximeter", table, Vector3(0, 0, 0));
    patient->attachments[0].emplace(Attachment::Types::PulseOximeter);
    // Refers to a slot inside the patient, so it must not be used once the patient has been
    // unloaded.
    Attachment& oximeter = *patient->attachments[0];
    oximeter.isAttached = true;
    patient->ApplyAttachments();
    ASSERT_EQ(model->transform().parent(), patient->pulseOximeterMountPoint.Get());

    patient->gameObject().SetActive(false);
    // Checked without running a frame: the model is back as soon as the patient is switched off.
    ExpectAt(*model, &table->transform(), Vector3(0, 0, 0));
    EXPECT_TRUE(oximeter.isAttached);

    patient->gameObject().SetActive(true);
    // Puts the saved attachments on again, which works because switching off left isAttached set.
    patient->DoSpawnActions();
    ASSERT_EQ(model->transform().parent(), patient->pulseOximeterMountPoint.Get());
    // UnloadNPCs works from this table, so a patient built by hand has to be entered first.
    Velmora::Conversationalist::allConversationalists["jess"] = patient;
    Velmora::Conversationalist::UnloadNPCs();
    Step(2);
    EXPECT_EQ(GameObject::Find("jess"), nullptr);
    // A model still hanging on the finger would be destroyed along with the body, so it has to be
    // returned before that happens.
    ASSERT_EQ(GameObject::Find("PulseOximeter Model"), model) << "the model outlives the patient";
    ExpectAt(*model, &table->transform(), Vector3(0, 0, 0));
}

TEST_F(AttachmentTest, AShippedBodyOffersItsSkeletonsMountPointsAndWearsTheCuffOnItsArm) {
    const Engine::Template* body = Engine::Template::Find("WomanCasual");
    ASSERT_NE(body, nullptr);
    // Adding the component is enough to fill the mount points from the skeleton's bones; nothing
    // is set by hand here.
    auto* jess = Engine::Object::Instantiate(*body)->AddComponent<PharmacyPatientNPC>();
    ASSERT_TRUE(jess->pulseOximeterMountPoint);
    EXPECT_EQ(jess->pulseOximeterMountPoint->gameObject().name, "mixamorig:LeftHandRing1");
    EXPECT_EQ(jess->bpCuffMountPoint->gameObject().name, "mixamorig:LeftArm");
    EXPECT_EQ(jess->IVCannulaMountPoint->gameObject().name, "mixamorig:RightForeArm");
    EXPECT_EQ(jess->ecgProbe1MountPoint->gameObject().name, "mixamorig:Spine2");

    GameObject* cuff = Model("BloodPressureCuff", table, Vector3(0, 0, 0));
    Attachment attachment(Attachment::Types::BloodPressureCuff);
    attachment.isAttached = true;
    attachment.Apply(*jess);
    EXPECT_EQ(cuff->transform().parent(), jess->bpCuffMountPoint.Get());
    // The cuff sits slightly off its mount point, unlike the oximeter, which is placed exactly on
    // it.
    EXPECT_EQ(cuff->transform().localPosition, Vector3(0, 0.05f, 0));
}

TEST_F(AttachmentTest, TheFlagReadsTrueOnlyForTrueInAnyCase) {
    // Capital letters still count as true, while another word or a missing attribute reads as
    // false. The type is stored as a number, so 4 has to come back as OxygenMask.
    const struct {
        const char* xml;
        Attachment::Types type;
        bool attached;
    } cases[] = {
        {R"(<attachment type="4" isAttached="TRUE"/>)", Attachment::Types::OxygenMask, true},
        {R"(<attachment type="7" isAttached="yes"/>)", Attachment::Types::IVCannula, false},
        {R"(<attachment type="2"/>)", Attachment::Types::BloodPressureCuff, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.xml);
        pugi::xml_document document;
        ASSERT_TRUE(document.load_string(c.xml));
        Attachment read;
        read.LoadFromXml(document.first_child());
        EXPECT_EQ(read.type, c.type);
        EXPECT_EQ(read.isAttached, c.attached);
    }
}

} // namespace
} // namespace Testing
