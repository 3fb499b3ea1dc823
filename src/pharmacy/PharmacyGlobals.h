#pragma once

#include "core/Globals.h"
#include "engine/core/Ref.h"

namespace Calyra {

class DrugForms;
class PharmacyImageEffectsManager;
class PharmacyWebserverManager;
class ProductDatabase;
class ProductDatabaseManager;

// The pharmacy edition's registry: the platform's managers plus the product catalogue's. After every
// sign-in it starts fetching the catalogue manifest and the dosage forms.
class PharmacyGlobals : public Velmora::Globals {
public:
    inline static Engine::Ref<ProductDatabase> productDatabase;
    inline static Engine::Ref<ProductDatabaseManager> productDatabaseManager;
    // The registry's web server manager when it is the pharmacy one, else empty.
    inline static Engine::Ref<PharmacyWebserverManager> pharmacyWebserverManager;
    inline static Engine::Ref<DrugForms> drugForms;
    inline static Engine::Ref<PharmacyImageEffectsManager> pharmacyImageEffectsManager;

    void Awake() override;
    // The platform's steps, then the manifest download, the forms read and the forms version request;
    // each only starts its work.
    void OnInitialAuthenticate(const Velmora::AuthenticationResponseDto& record) override;

private:
    void FindPharmacyManagers();
};

} // namespace Calyra
