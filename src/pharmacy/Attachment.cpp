/*
 * Moves a tagged scene model onto a patient's mount point and later puts it back. Apply picks the
 * direction from the two flags, and the placement table supplies the mount point, tag and pose for
 * the device type. Attach searches for the model and remembers its place, and ReturnModel restores
 * it. Detach and Reset both go through ReturnModel; they differ in whether the stored flag is
 * cleared.
 */
#include "pharmacy/Attachment.h"

#include "core/XmlHelper.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/ObjectQueries.h"
#include "engine/core/Transform.h"
#include "engine/math/VectorMath.h"
#include "engine/text/CaseRules.h"
#include "engine/text/InvariantNumber.h"
#include "pharmacy/PharmacyPatientNPC.h"
#include "world/InteractiveVitalsMonitor.h"

#include <array>
#include <limits>
#include <string_view>

namespace Calyra {

using Engine::Log;
using Velmora::Helpers::XmlHelper;

namespace {

// Where each kind of device sits on the patient: the mount point, the scene tag of its models and
// the pose relative to the mount point (Euler degrees).
struct Placement {
    Attachment::Types type;
    // A pointer to member, so one constant table serves all patients; Apply combines it with the
    // patient at hand.
    Engine::Ref<Engine::Transform> PharmacyPatientNPC::*mountPoint;
    std::string_view tag;
    Engine::Vector3 position;
    Engine::Vector3 rotation;
    std::string_view missingMountPoint;
};

// SurgicalMask and FaceShield have no row, so Apply logs them as unhandled. The mouthpiece and the
// oxygen mask share one mount point but differ in tag and pose.
constexpr std::array<Placement, 6> Placements{{
    {Attachment::Types::PulseOximeter, &PharmacyPatientNPC::pulseOximeterMountPoint, "PulseOximeter",
     {0.f, 0.f, 0.f}, {90.f, 0.f, 0.f},
     "Attachment::Apply::Attempted to add a pulse oximeter, but no mount point was set!"},
    {Attachment::Types::BloodPressureCuff, &PharmacyPatientNPC::bpCuffMountPoint, "BloodPressureCuff",
     {0.f, 0.05f, 0.f}, {0.f, 100.f, 0.f},
     "Attachment::Apply::Attempted to add a blood pressure cuff, but no mount point was set!"},
    {Attachment::Types::IntubationMouthpiece, &PharmacyPatientNPC::oxygenMaskMountPoint, "Ventilator",
     {0.f, -0.003f, -0.094f}, {-90.f, 0.f, 0.f},
     "Attachment::Apply::Attempted to add Intubation mouthpiece, but no mount point was set!"},
    {Attachment::Types::OxygenMask, &PharmacyPatientNPC::oxygenMaskMountPoint, "OxygenMask",
     {0.f, 0.067f, 0.f}, {180.f, 90.f, 0.f},
     "Attachment::Apply::Attempted to add oxygen mask, but no mount point was set!"},
    {Attachment::Types::IVCannula, &PharmacyPatientNPC::IVCannulaMountPoint, "IVCannula", {-0.03f, 0.04f, 0.f},
     {0.f, 0.f, 0.f}, "Attachment::Apply::Attempted to add IV Cannula, but no mount point was set!"},
    {Attachment::Types::ECGProbe1, &PharmacyPatientNPC::ecgProbe1MountPoint, "ECGProbe1", {0.f, -0.12f, 0.1f},
     {-90.f, 0.f, 0.f}, "Attachment::Apply::Attempted to add an ECG probe, but no mount point was set!"},
}};

const Placement* PlacementOf(Attachment::Types type) {
    for (const Placement& placement : Placements)
        if (placement.type == type) return &placement;
    return nullptr;
}

// In the order of Types, which starts at 1: entry 0 names type 1. A new type needs its name at the
// matching place and a larger TypeCount.
constexpr std::array<std::string_view, Attachment::TypeCount> TypeNames{
    "PulseOximeter", "BloodPressureCuff", "IntubationMouthpiece", "OxygenMask",
    "SurgicalMask",  "FaceShield",        "IVCannula",            "ECGProbe1",
};

// Worn by some patient: such a model is never taken for another.
bool Worn(const Engine::GameObject& model) {
    // Climbs through all ancestors, because the patient component may sit several levels above the
    // mount point that holds the model.
    for (const Engine::Transform* at = model.transform().parent(); at; at = at->parent())
        if (at->gameObject().GetComponent<PharmacyPatientNPC>()) return true;
    return false;
}

} // namespace

std::string Attachment::TypeName(Types t) {
    // OxygenMask is 4 and reads entry 3. The values 0 and 9 give -1 and 8, both out of range, and
    // come back as the texts "0" and "9".
    const auto index = static_cast<std::int32_t>(t) - 1;
    if (index < 0 || index >= TypeCount) return Engine::InvariantNumber::Format(static_cast<std::int32_t>(t));
    return std::string(TypeNames[static_cast<std::size_t>(index)]);
}

std::string Attachment::PatientId() const {
    const PharmacyPatientNPC* patient = npc.Get();
    return patient ? patient->npcID : "";
}

void Attachment::Apply(PharmacyPatientNPC& patient) {
    npc = &patient;
    // With only isAttached set, the device goes on. With alreadyAttached set, it comes off
    // whatever isAttached says, so two calls in a row attach and then remove it. With neither set,
    // nothing happens.
    if (isAttached && !alreadyAttached) {
        // Runs before the placement checks, so the monitor switches to this patient even when the
        // device then cannot be attached.
        ShowPatientOnNearestMonitor(patient);
        const Placement* placement = PlacementOf(type);
        if (!placement) {
            Log::Error("Attachment::Attach::Unhandled attachment type " + TypeName(type));
            return;
        }
        Engine::Transform* mountPoint = (patient.*(placement->mountPoint)).Get();
        if (!mountPoint) {
            Log::Error(std::string(placement->missingMountPoint));
            return;
        }
        Attach(std::string(placement->tag), *mountPoint, placement->position,
               Engine::EulerRotation(placement->rotation));
    } else if (alreadyAttached) {
        Detach();
    }
}

void Attachment::ShowPatientOnNearestMonitor(PharmacyPatientNPC& patient) {
    const Engine::Vector3 at = patient.transform().position();
    Velmora::InteractiveVitalsMonitor* nearest = nullptr;
    // Starting from the largest float lets the first monitor at an ordinary distance win; at equal
    // distances the one found first stays.
    float nearestDistance = std::numeric_limits<float>::max();
    for (Velmora::InteractiveVitalsMonitor* monitor :
         Engine::ObjectQueries::FindObjectsOfType<Velmora::InteractiveVitalsMonitor>()) {
        const float distance = Engine::VectorMath::Distance(monitor->transform().position(), at);
        if (distance < nearestDistance) {
            nearest = monitor;
            nearestDistance = distance;
        }
    }
    // Also assigned when the scene has no monitor, so no reference to an earlier one remains.
    currentVitalsMonitor = nearest;
    if (nearest) nearest->SetCurrentPatient(&patient);
}

void Attachment::Attach(const std::string& modelTag, Engine::Transform& mountPoint,
                        const Engine::Vector3& localPosition, const Engine::Quaternion& localRotation) {
    tag = modelTag;
    // Emptied before the search, so that after a failed one ReturnModel finds no model to move.
    chosen = nullptr;
    const Engine::Vector3 at = mountPoint.position();
    Engine::GameObject* nearest = nullptr;
    float nearestDistance = std::numeric_limits<float>::max();
    for (Engine::GameObject* model : Engine::GameObject::FindGameObjectsWithTag(tag)) {
        // Without this test the nearest model could be one already on this or another patient, and
        // attaching would pull it off.
        if (Worn(*model)) continue;
        const float distance = Engine::VectorMath::Distance(model->transform().position(), at);
        if (distance < nearestDistance) {
            nearest = model;
            nearestDistance = distance;
        }
    }
    if (!nearest) {
        Log::Error("Attachment::Attach::Could not find a " + tag + " in the scene to attach to!");
        return;
    }
    chosen = nearest;
    Engine::Transform& model = nearest->transform();
    if (!hasOriginalPlace) {
        originalParent = model.parent();
        originalLocalPosition = model.localPosition;
        originalLocalRotation = model.localRotation;
        hasOriginalPlace = true;
    }
    alreadyAttached = true;
    model.SetParent(&mountPoint, false);
    // The pose is relative to the mount point, so it is written after the parent has changed.
    model.localPosition = localPosition;
    model.localRotation = localRotation;
    Log::Info("Attachment::Attach::Attached " + tag + " to " + PatientId());
}

// True only when a model was really moved back. Nothing remembered and a model that no longer
// exists both give false, and then the callers neither log a return nor touch isAttached.
bool Attachment::ReturnModel() {
    if (!hasOriginalPlace) return false;
    Engine::GameObject* model = chosen.Get();
    if (!model) {
        // The model went with the scene: nothing is on the patient any more.
        alreadyAttached = false;
        return false;
    }
    // An empty parent is the scene root, where the model may have stood, or a parent since removed.
    model->transform().SetParent(originalParent.Get(), false);
    model->transform().localPosition = originalLocalPosition;
    model->transform().localRotation = originalLocalRotation;
    alreadyAttached = false;
    return true;
}

void Attachment::Detach() {
    if (!ReturnModel()) return;
    isAttached = false;
    Log::Info("Attachment::Detach::Detached " + tag + " from " + PatientId());
}

// Since isAttached stays set while ReturnModel clears alreadyAttached, the next Apply puts the
// device on again.
void Attachment::Reset() {
    if (ReturnModel()) Log::Info("Attachment::Reset::Returned " + tag + " from " + PatientId());
}

void Attachment::LoadFromXml(pugi::xml_node node) {
    // The number is cast without a range check; an unknown one is kept, finds no placement row and
    // is written back unchanged by ToXml.
    type = static_cast<Types>(XmlHelper::CheckAndSetInt(node, "@type", false));
    // Compared in lower case because ToXml writes "True"; any other text counts as false.
    isAttached = Engine::CaseRules::ToLowerInvariant(XmlHelper::CheckAndSetString(node, "@isAttached", false)) ==
                 "true";
}

pugi::xml_node Attachment::ToXml(XmlHelper& xmlOut) const {
    pugi::xml_node element = xmlOut.CreateSimpleNode("attachment", "");
    xmlOut.AddAttribute(element, "type", Engine::InvariantNumber::Format(static_cast<std::int32_t>(type)));
    xmlOut.AddAttribute(element, "isAttached", isAttached ? "True" : "False");
    return element;
}

} // namespace Calyra
