/*
 * Runs the pharmacy's kind of scenario: it loads the region's product catalogue, chooses the
 * component for each character, answers events and has the patients assessed at the end. The lists
 * of prescriptions and patients are static; they are emptied here around loading and filled by the
 * patients themselves. Patients report events through NotifyEvents, which may call itself through
 * the responses it fires. DelayedEndScenario has the products assessed first, then waits and hands
 * over to the base.
 */
#include "pharmacy/PharmacyScenario.h"

#include "core/DialogMenus.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/StaticResets.h"
#include "engine/core/Time.h"
#include "engine/core/TypeRegistry.h"
#include "engine/text/CaseRules.h"
#include "pharmacy/DispensingScreens.h"
#include "pharmacy/PharmacyGlobals.h"
#include "pharmacy/PharmacyPatientNPC.h"
#include "pharmacy/Prescription.h"
#include "pharmacy/ProductDatabase.h"
#include "pharmacy/ProductDatabaseManager.h"
#include "scenario/Response.h"

#include <string_view>

namespace Calyra {

using Engine::Log;

ENGINE_REGISTER_TYPE(Calyra::PharmacyScenario, Velmora::Scenario, "Calyra.PharmacyScenario") {}

namespace {
Engine::StaticReset reset{[] { PharmacyScenario::allPrescriptions.clear(); }};

constexpr std::string_view TelephonePrescriber = "telephone-prescriber";
constexpr std::string_view DefaultRegion = "au";

// The registered component class a character of `characterClass` is given.
std::string_view ComponentTypeName(const std::string& characterClass) {
    // The telephone prescriber shares the patient's component. A class not named here becomes a
    // plain interactive character.
    if (characterClass == "pharmacy-patient" || characterClass == TelephonePrescriber)
        return "Calyra.PharmacyPatientNPC";
    if (characterClass == "hospital-patient") return "Calyra.HospitalPatientNPC";
    return "Velmora.InteractiveNPC";
}

// The object's character of that class, or a new one.
Velmora::Conversationalist* CharacterOf(Engine::GameObject& object, const std::string& characterClass) {
    std::string_view typeName = ComponentTypeName(characterClass);
    const Engine::TypeDescriptor* type = Engine::TypeRegistry::Find(typeName);
    // The type is dereferenced further down, so the fallback has to be a class that is registered;
    // the patient's own source file registers this one.
    if (!type) {
        Log::Error("PharmacyScenario::SpawnNPC:: This build has no " + std::string(typeName) + " for class " +
                   characterClass + "; the character is a pharmacy patient.");
        typeName = "Calyra.PharmacyPatientNPC";
        type = Engine::TypeRegistry::Find(typeName);
    }
    // A component the object already carries is reused, so that it does not end up with two
    // characters.
    if (auto* existing = dynamic_cast<Velmora::Conversationalist*>(object.GetComponent(typeName)))
        return existing;
    return dynamic_cast<Velmora::Conversationalist*>(object.AddComponent(*type));
}
} // namespace

void PharmacyScenario::LoadSpecific() {
    // Patients add their prescriptions while they load, so the list is emptied before the base
    // starts; clearing it later could drop entries of the new scenario.
    allPrescriptions.clear();
    Scenario::LoadSpecific();
    // Fills in a region only where the manifest has none, and has to do so before the catalogue is
    // chosen by it.
    if (scenarioManifestItem.region.empty()) scenarioManifestItem.region = DefaultRegion;
    LoadRegionCatalogue();
    if (DispensingScreen* computer = DispensingScreens::Computer()) computer->Reset();
}

void PharmacyScenario::LoadRegionCatalogue() {
    if (ProductDatabaseManager* manager = PharmacyGlobals::productDatabaseManager.Get())
        manager->Initialize(scenarioManifestItem.region);
}

void PharmacyScenario::SetRegion(std::int32_t i) {
    // The catalogue is chosen by the region in the manifest item and not by `i`, so the base has
    // to take in the change first.
    Scenario::SetRegion(i);
    LoadRegionCatalogue();
}

void PharmacyScenario::BeforeSceneChange() {
    if (ProductDatabase* catalogue = PharmacyGlobals::productDatabase.Get()) catalogue->Unload();
    Scenario::BeforeSceneChange();
}

std::optional<std::list<Engine::Ref<Engine::GameObject>>> PharmacyScenario::LoadNPCs(const std::string& xPath,
                                                                                    const std::string& npcClass) {
    // Patients list themselves in Awake, so the list has to be emptied before the base creates
    // them. Clearing it afterwards would leave nobody to assess at the end.
    PharmacyPatientNPC::allPharmacyPatients.clear();
    return Scenario::LoadNPCs(xPath, npcClass);
}

std::string PharmacyScenario::CharacterClass(const std::string& id, const std::string& npcClass) const {
    // The id outweighs the class given: a character with the id "telephone-prescriber" is treated
    // as the prescriber even if its class says "pharmacy-patient".
    return id == TelephonePrescriber ? std::string(TelephonePrescriber) : npcClass;
}

bool PharmacyScenario::IsTelephoneClass(const std::string& characterClass) const {
    return characterClass == TelephonePrescriber || Scenario::IsTelephoneClass(characterClass);
}

Velmora::Conversationalist* PharmacyScenario::AddCallerComponent(Engine::GameObject& holder,
                                                                 const std::string& characterClass) {
    if (characterClass != TelephonePrescriber) return Scenario::AddCallerComponent(holder, characterClass);
    auto* prescriber = holder.AddComponent<PharmacyPatientNPC>();
    prescriber->head = &holder.transform();
    // Overrides the default of true, since this patient is only a voice on the telephone.
    prescriber->canBeAdministeredTo = false;
    return prescriber;
}

Velmora::Conversationalist* PharmacyScenario::AddBodyComponent(Engine::GameObject& body,
                                                               const std::string& characterClass) {
    return CharacterOf(body, characterClass);
}

void PharmacyScenario::NotifyEvents(const std::string& id) {
    // Only the lower-case form is looked up, so the keys of interactResponses have to be lower
    // case for a response to be found.
    const std::string lowered = Engine::CaseRules::ToLowerInvariant(id);
    RecordFirstReport(lowered);
    const auto found = interactResponses.find(lowered);
    if (found != interactResponses.end() && found->second) {
        // Held while it fires: a response may report further events that change the map.
        const std::shared_ptr<Velmora::InteractResponse> interactResponse = found->second;
        if (Engine::Ref<Velmora::Response> response = interactResponse->SelectResponse()) {
            // Stops chains of responses that keep setting each other off. At the limit the chosen
            // response is neither reported nor fired, though the event itself has been recorded.
            if (eventDepth >= MaxEventDepth) {
                Log::Error("PharmacyScenario::NotifyEvents:: Events nested " + std::to_string(eventDepth) +
                           " deep; not answering " + lowered + ".");
            } else {
                // If "anna.given_product" selects the response "r1", then "anna.given_product.r1"
                // is reported as an event of its own before the response fires.
                const std::string chosen = lowered + "." + response->id;
                Log::Info("Response:" + chosen);
                ++eventDepth;
                NotifyEvents(chosen);
                // Tested again because the nested events may have removed the response in the
                // meantime.
                if (response) response->Fire(ResponseContext(lowered));
                // Has to balance the increment on each way out; a return in between would use up
                // the allowed depth for good.
                --eventDepth;
            }
        }
    }
    // Runs for each report, with or without a response, because the event alone may change which
    // options are offered.
    Velmora::DialogMenus::Refresh();
}

Engine::Routine PharmacyScenario::DelayedEndScenario(float delay) {
    if (scenarioEnded) co_return;
    // Remembered before the wait, so that the check afterwards can tell whether this is still the
    // same run.
    const std::uint64_t started = generation();
    // A copy: an assessment's score events may change who is listed.
    const auto patients = PharmacyPatientNPC::allPharmacyPatients;
    for (const Engine::Ref<PharmacyPatientNPC>& patient : patients)
        if (PharmacyPatientNPC* live = patient.Get()) live->EvaluateProvidedProducts();
    co_await Engine::WaitForSeconds(delay);
    // An unload or a new load while waiting cancels the end of the old run.
    if (generation() != started) co_return;
    // The delay has already been waited out above, so the base is given 0.
    co_await Scenario::DelayedEndScenario(0);
}

} // namespace Calyra
