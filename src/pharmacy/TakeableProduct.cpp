/*
 * Gives a catalogue product its behaviour in the world: loading, menu verbs, tasting, taking,
 * giving, administering and copying. Administering takes two steps that share state: administer()
 * makes the product the carried object and sets isAdministering, and the next UseOn clears both
 * and opens the dose screen. AdministerTo then passes the product itself to the patient, so its
 * dose and route fields must be set by that time. Copies made by CopyFrom share the score and
 * label objects with their source.
 */
#include "pharmacy/TakeableProduct.h"

#include "core/GameScreen.h"
#include "core/GameSounds.h"
#include "core/Globals.h"
#include "core/SafeLocalize.h"
#include "core/SessionActions.h"
#include "core/UserSettings.h"
#include "core/XmlHelper.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/TypeRegistry.h"
#include "engine/text/InvariantNumber.h"
#include "pharmacy/DoseAdministrationScreen.h"
#include "pharmacy/InstructionsLabel.h"
#include "pharmacy/PharmacyGlobals.h"
#include "pharmacy/PharmacyImageEffectsManager.h"
#include "pharmacy/PharmacyPatientNPC.h"
#include "scenario/Scenario.h"
#include "scenario/Score.h"
#include "world/CarriedObject.h"
#include "world/Conversationalist.h"
#include "world/PlayerManager.h"

#include <algorithm>

namespace Calyra {

using Velmora::InteractiveObject;
using Velmora::SafeLocalize;

ENGINE_REGISTER_TYPE(Calyra::TakeableProduct, Velmora::TakeableObject, "Calyra.TakeableProduct") {
    type.Field("id", &TakeableProduct::id)
        .Field("productName", &TakeableProduct::productName)
        .Field("ATCcode", &TakeableProduct::ATCcode)
        .Field("form", &TakeableProduct::form)
        .Field("packSize", &TakeableProduct::packSize)
        .Field("shelf", &TakeableProduct::shelf)
        .Field("canAdminister", &TakeableProduct::canAdminister);
}

namespace {
// Null for no target as well as for a target that cannot talk; GetVerb and GetPreposition then
// fall back on the base wording.
Velmora::Conversationalist* TalkingCharacter(InteractiveObject* target) {
    return target ? target->gameObject().GetComponent<Velmora::Conversationalist>() : nullptr;
}
} // namespace

// The flags are set before the base Awake, so that it already runs with this product's values.
void TakeableProduct::Awake() {
    shownInDropdowns = false;
    givable = true;
    isAdministering = false;
    TakeableObject::Awake();
}

// Starts from the base verbs, drops "use with" and redirects "use" to tasting and "take" to
// takeProduct. The handlers capture `this`, so the table must not be used after the product is
// gone. `fetchAll` lists "administer" even for a product that cannot be administered.
InteractiveObject::VerbTable TakeableProduct::getMenuOptions(bool fetchAll) {
    VerbTable verbs = TakeableObject::getMenuOptions(fetchAll);
    std::erase_if(verbs, [](const auto& verb) { return verb.first == "use with"; });
    for (auto& [verb, handler] : verbs) {
        if (verb == "use") handler = [this](InteractiveObject* t) { return eat(t); };
        if (verb == "take") handler = [this](InteractiveObject* t) { return takeProduct(t); };
    }
    if (canAdminister || fetchAll)
        verbs.emplace_back("administer", [this](InteractiveObject* t) { return administer(t); });
    return verbs;
}

std::string TakeableProduct::eat(InteractiveObject*) {
    const std::string used = SafeLocalize::Localize("Functions/used") + " " + displayName;
    // Tasting counts three times the default score: a default of -5 gives -15, and a product
    // without a score gives 0.
    if (Velmora::Scenario* scenario = Velmora::Globals::scenario.Get())
        scenario->AddScoreEvent(3 * (defaultScore ? defaultScore->score : 0),
                                SafeLocalize::Localize("ScoreCard/Youre not meant to sample"), used);
    Velmora::GameSounds::PlaySfx("Swallow");
    if (PharmacyImageEffectsManager* effects = PharmacyGlobals::pharmacyImageEffectsManager.Get())
        effects->ProcessProduct(*this);
    Velmora::SessionActions::Log("used product", objectName);
    return used;
}

// Only prepares the next use and returns no text; whether the target may receive medicine is
// checked in UseOn.
std::string TakeableProduct::administer(InteractiveObject*) {
    Velmora::CarriedObject::carrying = this;
    isAdministering = true;
    return "";
}

std::string TakeableProduct::takeProduct(InteractiveObject*) {
    Velmora::SessionActions::Log("took", objectName);
    std::string text;
    Velmora::PlayerManager* player = Velmora::Globals::playerManager.Get();
    // `player` is used without a check of its own, so PlayerActs() may be true only while there is
    // a player manager.
    if (PlayerActs()) {
        Velmora::GameSounds::PlaySfx("Take");
        const bool hint = Velmora::UserSettings::tutorialMode > 0 && Velmora::UserSettings::gamerControls;
        text = displayName + " " + SafeLocalize::Localize("Objects/added to your inventory") + (hint ? " ('i')." : ".");
        player->take(this);
    }
    // Set even when the player is not the one acting; in that case the inventory is untouched and
    // the text is empty.
    isTaken = true;
    return text;
}

std::string TakeableProduct::GetVerb(InteractiveObject* target) {
    return TalkingCharacter(target) ? SafeLocalize::Localize("Objects/Give") : TakeableObject::GetVerb(target);
}

std::string TakeableProduct::GetPreposition(InteractiveObject* target) {
    return TalkingCharacter(target) ? SafeLocalize::Localize("Objects/to") : TakeableObject::GetPreposition(target);
}

std::string TakeableProduct::UseOn(InteractiveObject* target) {
    if (!isAdministering) return TakeableObject::UseOn(target);
    // Administering lasts for this one use: the product given next is handed over unless chosen again.
    isAdministering = false;
    // Done before the target is checked, so a refused target also ends the attempt and
    // "administer" must be chosen again.
    Velmora::CarriedObject::carrying.Reset();
    PharmacyPatientNPC* patient = target ? target->gameObject().GetComponent<PharmacyPatientNPC>() : nullptr;
    if (!patient || !patient->canBeAdministeredTo) {
        Velmora::GameScreen::ShowGameText(
            SafeLocalize::Localize("Menus/Dose Administration/You cant administer medicine"));
        return "";
    }
    if (!DoseAdministrationScreen::Open(*patient, *this))
        Engine::Log::Error("TakeableProduct::UseOn::No dose administration screen; " + objectName +
                           " is not administered.");
    Velmora::PlayerManager* player = Velmora::Globals::playerManager.Get();
    const Velmora::Scenario* scenario = Velmora::Globals::scenario.Get();
    // The hand contact is counted with the use itself, without waiting for a dose to be entered.
    // With no scenario running, hygiene is passed as not enforced.
    if (PlayerActs())
        player->AddHandGerms(1, scenario && scenario->scenarioManifestItem.enforceHandHygiene,
                             "ScoreCard/Administered medicine");
    return "";
}

// LoadFromXml builds objectName from name and pack size, so this one comparison covers both; the
// ids are not compared.
bool TakeableProduct::Equals(const TakeableProduct& product2) const {
    return objectName == product2.objectName;
}

// Leaves out displayName, reason, isNew, npc and the administering state, which Snapshot adds. A
// new field has to be added to one of the two, or snapshots will lack it. defaultScore and
// instructionsLabel are copied as pointers, so a change made inside either object shows in both
// products.
void TakeableProduct::CopyFrom(const TakeableProduct& product) {
    examineText = product.examineText;
    objectName = product.objectName;
    id = product.id;
    components = product.components;
    form = product.form;
    packSize = product.packSize;
    defaultScore = product.defaultScore;
    ATCcode = product.ATCcode;
    shelf = product.shelf;
    productName = product.productName;
    canAdminister = product.canAdminister;
    patientName = product.patientName;
    instructions = product.instructions;
    instructionsLabel = product.instructionsLabel;
}

// Dose, route and patient are held by value or reference in the copy, so a later administration of
// the original does not alter it. The label is still shared: giving the original a new label
// leaves the snapshot alone, but editing the existing one does not.
std::shared_ptr<TakeableProduct> TakeableProduct::Snapshot() const {
    auto copy = std::make_shared<TakeableProduct>();
    copy->CopyFrom(*this);
    copy->displayName = displayName;
    copy->reason = reason;
    copy->isNew = isNew;
    copy->isAdministering = isAdministering;
    copy->administeringDose = administeringDose;
    copy->administeringRoute = administeringRoute;
    copy->npc = npc;
    return copy;
}

void TakeableProduct::AdministerTo(Velmora::Conversationalist& patient) {
    Engine::Log::Info("Administering " + displayName + " to " + patient.displayName + " " +
                      Engine::InvariantNumber::Format(administeringDose) + "//" +
                      Engine::InvariantNumber::Format(administeringRoute));
    patient.ReceiveDrug(this);
}

void TakeableProduct::LoadFromXml(pugi::xml_node node) {
    using Velmora::Helpers::XmlHelper;
    if (!node) {
        Engine::Log::Error("TakeableProduct::LoadFromXml::Could not load product. Passed XmlNode was null.");
        return;
    }
    id = XmlHelper::CheckAndSetString(node, "@id", false);
    shelf = XmlHelper::CheckAndSetInt(node, "shelf", false);
    ATCcode = XmlHelper::CheckAndSetString(node, "ATCcode", false);
    packSize = XmlHelper::CheckAndSetString(node, "pack_size", false);
    productName = XmlHelper::CheckAndSetString(node, "name", false);
    // Name "Aspirin" and pack size "30" give "Aspirin [30]", so both must be read before this
    // line.
    objectName = productName + " [" + packSize + "]";
    displayName = objectName;
    form = XmlHelper::CheckAndSetString(node, "form", false);
    // A new object, because copies of this product may share the previous score.
    defaultScore = std::make_shared<Velmora::Score>();
    defaultScore->setScore(XmlHelper::CheckAndSetInt(node, "default_score", false),
                           SafeLocalize::Localize("ScoreCard/Wrong product"));
    // Only the value 1 turns this on; any other number leaves it off.
    canAdminister = XmlHelper::CheckAndSetInt(node, "canAdminister", true) == 1;
    // Cleared first, so that loading the same product again does not append its ingredients a
    // second time.
    components.clear();
    examineText.clear();
    // Without a <details> element the loop does not run and both stay empty. Otherwise the
    // ingredients are joined in document order, two of them as "A & B"; ProductSearch looks for
    // tokens in this text too.
    for (pugi::xml_node detail : node.child("details").children("detail")) {
        components.push_back(DrugComponent::LoadFromXml(detail));
        examineText += (examineText.empty() ? "" : " & ") + components.back().ToString();
    }
    // A shelf product is examined for its ingredients.
    canExamine = true;
    canTake = canUse = canUseWith = true;
}

} // namespace Calyra
