/*
 * Fills the pharmacy's static manager references at start-up and sets off the catalogue and dosage
 * form loading after sign-in. Awake runs the base registry first, then searches its managers
 * object for the pharmacy components. Sign-in later uses those references, skipping any that are
 * empty. A static reset clears them all.
 */
#include "pharmacy/PharmacyGlobals.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/StaticResets.h"
#include "engine/core/TypeRegistry.h"
#include "pharmacy/DrugForms.h"
#include "pharmacy/PharmacyImageEffectsManager.h"
#include "pharmacy/PharmacyWebserverManager.h"
#include "pharmacy/ProductDatabase.h"
#include "pharmacy/ProductDatabaseManager.h"

#include <string_view>

namespace Calyra {

ENGINE_REGISTER_TYPE(Calyra::PharmacyGlobals, Velmora::Globals, "Calyra.PharmacyGlobals") {}

namespace {
Engine::StaticReset reset{[] {
    PharmacyGlobals::productDatabase.Reset();
    PharmacyGlobals::productDatabaseManager.Reset();
    PharmacyGlobals::pharmacyWebserverManager.Reset();
    PharmacyGlobals::drugForms.Reset();
    PharmacyGlobals::pharmacyImageEffectsManager.Reset();
}};

// Only logs: start-up goes on with the reference empty, so users of these references have to test
// them.
void ReportIfMissing(bool present, std::string_view manager) {
    if (!present)
        Engine::Log::Error("PharmacyGlobals::Awake::Couldn't find the " + std::string(manager) +
                           " on the managers game object.");
}
} // namespace

void PharmacyGlobals::Awake() {
    // The base goes first because the search below reads its managersObject and webserverManager.
    Globals::Awake();
    FindPharmacyManagers();
}

void PharmacyGlobals::FindPharmacyManagers() {
    Engine::GameObject* managers = managersObject.Get();
    // A database that is already set is kept. The search covers children, inactive ones too, while
    // the other managers must sit on the managers object itself.
    if (!productDatabase && managers) productDatabase = managers->GetComponentInChildren<ProductDatabase>(true);
    ReportIfMissing(static_cast<bool>(productDatabase), "product database");
    // Looked up afresh on every Awake, so an earlier reference is replaced, or emptied when there
    // is no managers object.
    productDatabaseManager = managers ? managers->GetComponent<ProductDatabaseManager>() : nullptr;
    ReportIfMissing(static_cast<bool>(productDatabaseManager), "product database manager");
    drugForms = managers ? managers->GetComponent<DrugForms>() : nullptr;
    ReportIfMissing(static_cast<bool>(drugForms), "dosage forms");
    if (!pharmacyImageEffectsManager && managers)
        pharmacyImageEffectsManager = managers->GetComponent<PharmacyImageEffectsManager>();
    ReportIfMissing(static_cast<bool>(pharmacyImageEffectsManager), "pharmacy image effects manager");
    // The cast gives null, without a logged error, when the base registry holds another kind of
    // web server manager.
    pharmacyWebserverManager = dynamic_cast<PharmacyWebserverManager*>(webserverManager.Get());
}

void PharmacyGlobals::OnInitialAuthenticate(const Velmora::AuthenticationResponseDto& record) {
    Globals::OnInitialAuthenticate(record);
    // Each of the three steps tests its own manager, so a missing one doesn't hold up the others.
    if (ProductDatabaseManager* manager = productDatabaseManager.Get()) manager->FetchManifest();
    if (DrugForms* forms = drugForms.Get()) forms->LoadFromXml();
    if (PharmacyWebserverManager* web = pharmacyWebserverManager.Get()) web->GetDrugFormsVersion();
}

} // namespace Calyra
