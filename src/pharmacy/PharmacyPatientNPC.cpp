/*
 * Sets the patient up in its scene and judges products against its provision rules. Awake lists
 * the patient, offers the tutorial hint and finds the mount points; the attachments go on with the
 * spawn actions and come off on unload or disable. Rules sit in a list in insertion order, and
 * both the assessment and the dose lookup stop at the first one that accepts a product. The list
 * of patients and the hint counter are static, shared by all patients and emptied by the static
 * reset.
 */
#include "pharmacy/PharmacyPatientNPC.h"

#include "core/Globals.h"
#include "core/SafeLocalize.h"
#include "core/TransformEx.h"
#include "core/UserSettings.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/StaticResets.h"
#include "engine/core/Template.h"
#include "engine/core/TypeRegistry.h"
#include "engine/math/VectorMath.h"
#include "pharmacy/DispensingScreens.h"
#include "pharmacy/DoseAdministration.h"
#include "pharmacy/Prescription.h"
#include "pharmacy/ProductProvision.h"
#include "pharmacy/TakeableProduct.h"
#include "scenario/Response.h"
#include "scenario/Scenario.h"

#include <algorithm>
#include <string_view>

namespace Calyra {

using Engine::Log;

// PharmacyScenario looks the component up by this very string, so the two have to change together.
ENGINE_REGISTER_TYPE(Calyra::PharmacyPatientNPC, Velmora::InteractiveNPC, "Calyra.PharmacyPatientNPC") {
    type.Field("pulseOximeterMountPoint", &PharmacyPatientNPC::pulseOximeterMountPoint)
        .Field("bpCuffMountPoint", &PharmacyPatientNPC::bpCuffMountPoint)
        .Field("oxygenMaskMountPoint", &PharmacyPatientNPC::oxygenMaskMountPoint)
        .Field("IVCannulaMountPoint", &PharmacyPatientNPC::IVCannulaMountPoint)
        .Field("ecgProbe1MountPoint", &PharmacyPatientNPC::ecgProbe1MountPoint)
        .Field("displayTutorialMessage", &PharmacyPatientNPC::displayTutorialMessage);
}

namespace {
// Statics outlive the patients: a count left above 0 would keep the hint from being shown again,
// and the list would go on holding references to earlier patients.
Engine::StaticReset reset{[] {
    PharmacyPatientNPC::tutorialTapPatientCount = 0;
    PharmacyPatientNPC::allPharmacyPatients.clear();
}};

constexpr std::string_view Spine = "mixamorig:Hips/mixamorig:Spine/mixamorig:Spine1/mixamorig:Spine2";
constexpr std::string_view MouthMountPoint = "MouthMountPoint";
constexpr float TutorialHintHeight = 1.9f;

// The bone at `path` below the skeleton, with or without its armature root.
Engine::Transform* Bone(Engine::Transform& root, const std::string& path) {
    if (Engine::Transform* found = root.Find(path)) return found;
    return root.Find("Armature/" + path);
}
} // namespace

PharmacyPatientNPC::PharmacyPatientNPC() = default;
PharmacyPatientNPC::~PharmacyPatientNPC() = default;

void PharmacyPatientNPC::Awake() {
    Register();
    if (displayTutorialMessage) ShowTutorialHint();
    productsProvided.clear();
    FindMountPoints();
    InteractiveNPC::Awake();
}

// The scenario's end assesses the patients listed here, so the narrator stays out. The check for
// an existing entry lets this run repeatedly without a patient being assessed twice.
void PharmacyPatientNPC::Register() {
    if (objectName == "NARRATOR" || npcID == "narrator") return;
    const bool listed = std::any_of(allPharmacyPatients.begin(), allPharmacyPatients.end(),
                                    [this](const Engine::Ref<PharmacyPatientNPC>& p) { return p == this; });
    if (!listed) allPharmacyPatients.emplace_back(this);
}

// The counter goes up only after a hint was really made. With the template missing it stays 0, and
// the next patient tries again.
void PharmacyPatientNPC::ShowTutorialHint() {
    if (Velmora::UserSettings::tutorialMode <= 0 || tutorialTapPatientCount != 0) return;
    const Engine::Template* hint = Engine::Template::Find("Tutorial Instructions Tap Patient");
    if (!hint) {
        Log::Error("PharmacyPatientNPC::Awake:: The stored template Tutorial Instructions Tap Patient is missing.");
        return;
    }
    Engine::GameObject* made = Object::Instantiate(*hint, &transform());
    // For a patient standing at height 0 the hint hangs at 1.9.
    made->transform().SetPosition(transform().position() + Engine::VectorMath::up * TutorialHintHeight);
    ++tutorialTapPatientCount;
}

// Fills only the mount points that are still empty, so one that was assigned beforehand is kept. A
// bone that is not found leaves its point empty.
void PharmacyPatientNPC::FindMountPoints() {
    Engine::Transform& root = transform();
    const std::string spine(Spine);
    const auto find = [&](Engine::Ref<Engine::Transform>& mountPoint, const std::string& path) {
        if (!mountPoint) mountPoint = Bone(root, path);
    };
    find(pulseOximeterMountPoint, spine +
                                      "/mixamorig:LeftShoulder/mixamorig:LeftArm/mixamorig:LeftForeArm/"
                                      "mixamorig:LeftHand/mixamorig:LeftHandRing1");
    find(bpCuffMountPoint, spine + "/mixamorig:LeftShoulder/mixamorig:LeftArm");
    find(oxygenMaskMountPoint, spine + "/mixamorig:Neck/mixamorig:Head/" + std::string(MouthMountPoint));
    // When the mouth point is not under the head bone, the whole hierarchy is searched for an
    // object of that name. The other mount points have no such second search.
    if (!oxygenMaskMountPoint)
        oxygenMaskMountPoint = Velmora::Helpers::TransformEx::FindRecursively(
            root, [](Engine::Transform& t) { return t.gameObject().name == MouthMountPoint; });
    find(IVCannulaMountPoint, spine + "/mixamorig:RightShoulder/mixamorig:RightArm/mixamorig:RightForeArm");
    find(ecgProbe1MountPoint, spine);
}

void PharmacyPatientNPC::DoSpawnActions() {
    ApplyAttachments();
    InteractiveNPC::DoSpawnActions();
}

// Asking for the menu has a side effect: the computer switches to this patient before the options
// are gathered, whatever `fetchAll` says. Without a computer only the options are returned.
Velmora::InteractiveObject::VerbTable PharmacyPatientNPC::getMenuOptions(bool fetchAll) {
    if (DispensingScreen* computer = DispensingScreens::Computer()) computer->SetPatient(this);
    return InteractiveNPC::getMenuOptions(fetchAll);
}

// The devices come off before the base unloads. OnDisable counts on this when the object is about
// to be destroyed, and then leaves them alone.
void PharmacyPatientNPC::Unload() {
    ResetAttachments();
    InteractiveNPC::Unload();
}

void PharmacyPatientNPC::OnDisable() {
    // A patient on its way out has had its devices returned by its unload already: its hierarchy is
    // no place to move things out of any more.
    if (!gameObject().destroyPending()) ResetAttachments();
}

void PharmacyPatientNPC::ApplyAttachments() {
    for (std::optional<Attachment>& slot : attachments)
        if (slot) slot->Apply(*this);
}

// May run twice in a row, from Unload and then from OnDisable, so resetting an attachment again
// has to be harmless. The slots stay filled, and a later ApplyAttachments can use them again.
void PharmacyPatientNPC::ResetAttachments() {
    for (std::optional<Attachment>& slot : attachments)
        if (slot) slot->Reset();
}

void PharmacyPatientNPC::CloneFrom(const Velmora::Conversationalist& other) {
    objectName = other.objectName;
    id = other.id;
    directory = other.directory;
    xPath = other.xPath;
    npcID = other.npcID;
    spawnOnLoad = other.spawnOnLoad;
    classType = other.classType;
    avatar = other.avatar;
    spawnPoint = other.spawnPoint;
    mood = other.mood;
    allDialogOptions = other.allDialogOptions;
    allDialogClasses = other.allDialogClasses;
    disembodied = other.disembodied;
    // The source is taken as a plain character, which has no pharmacy data to hand over, so
    // whatever this patient held before is emptied instead.
    productProvisionRules.clear();
    productsProvided.clear();
    prescriptions.clear();
    dispensingHistory.clear();
    notes.clear();
    givenNames.clear();
    lastName.clear();
}

// Keys are searched one by one in a plain list, because the order of the rules carries meaning and
// a sorted map would lose it. A refused rule is gone for a caller that moved it in.
bool PharmacyPatientNPC::AddProvisionRule(const std::string& key, std::shared_ptr<ProductProvision> rule) {
    const bool taken = std::any_of(productProvisionRules.begin(), productProvisionRules.end(),
                                   [&](const auto& entry) { return entry.first == key; });
    if (taken) return false;
    productProvisionRules.emplace_back(key, std::move(rule));
    return true;
}

// A rule records its own score while it is evaluated, so the first one to accept ends the search
// and the default score is not added on top. With `addScoreEntries` false this is only a trial
// that adds no default score.
void PharmacyPatientNPC::AssessProductSuitability(const TakeableProduct& p, bool addScoreEntries) {
    for (const auto& [key, rule] : productProvisionRules)
        if (rule->Evaluate(p, addScoreEntries)) return;
    if (!addScoreEntries || !p.defaultScore) return;
    Velmora::Scenario* scenario = Velmora::Globals::scenario.Get();
    if (!scenario) return;
    const Velmora::Conversationalist* receiver = p.npc.Get();
    // If the localized word is "Gave", a product named Box for a receiver named Anna is entered as
    // "Gave Box->Anna"; without a receiver the entry ends after "Box".
    scenario->AddScoreEvent(p.defaultScore, Velmora::SafeLocalize::Localize("ScoreCard/Gave") + " " + p.objectName +
                                                (receiver ? "->" + receiver->objectName : ""));
}

void PharmacyPatientNPC::EvaluateProvidedProducts() {
    // A copy: a score event's responses may hand this patient something more.
    const auto provided = productsProvided;
    // Each receipt is assessed by itself, so a product handed over twice is judged twice. What
    // arrives during the loop goes into the member list and is not part of this pass.
    for (const std::shared_ptr<TakeableProduct>& product : provided)
        AssessProductSuitability(*product, true);
}

Velmora::Response* PharmacyPatientNPC::GetDoseAdministrationProductProvisionResponse(const TakeableProduct& t) const {
    for (const auto& [key, rule] : productProvisionRules) {
        // Evaluated without score entries: looking up a response must not score the product, which
        // happens in the final assessment.
        if (!rule->Evaluate(t, false)) continue;
        for (const auto& [description, band] : rule->doseAdministration)
            if (band->Matches(t.administeringDose, t.administeringRoute))
                return band->FindResponse(t.administeringDose, t.administeringRoute);
        // The accepting rule has the last word even when none of its bands fits. If rule 1 accepts
        // the product but has no band for the dose, rule 2 is not asked and the caller gets null.
        return nullptr;
    }
    return nullptr;
}

} // namespace Calyra
