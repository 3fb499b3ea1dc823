/*
 * Builds and starts the product catalogue's web requests. Each factory method passes the current
 * base address, plus the region where one is needed, to one shared helper, which starts the
 * request and hands it back.
 */
#include "pharmacy/PharmacyWebserverManager.h"

#include "engine/core/TypeRegistry.h"
#include "pharmacy/GetDatabaseManifestRequest.h"
#include "pharmacy/GetDatabaseRequest.h"
#include "pharmacy/GetDrugFormsRequest.h"
#include "pharmacy/GetDrugFormsVersionRequest.h"

namespace Calyra {

ENGINE_REGISTER_TYPE(Calyra::PharmacyWebserverManager, Velmora::WebserverManager,
                     "Calyra.PharmacyWebserverManager") {
    type.Field("PharmProdWebserverUrl", &PharmacyWebserverManager::PharmProdWebserverUrl);
}

namespace {
// Deduces the constructor arguments from the call and starts the request before returning it, so a
// caller must only wait on it. Both sides share ownership through the same pointer.
template <typename Request, typename... Args> std::shared_ptr<Request> Run(Args&&... args) {
    auto request = std::make_shared<Request>(std::forward<Args>(args)...);
    Velmora::WebserverManager::RunWebRequest(request);
    return request;
}
} // namespace

std::shared_ptr<GetDatabaseManifestRequest> PharmacyWebserverManager::GetDatabaseManifest() {
    return Run<GetDatabaseManifestRequest>(ApiCallBaseUrl());
}

std::shared_ptr<GetDatabaseRequest> PharmacyWebserverManager::GetProductDatabase(const std::string& region) {
    return Run<GetDatabaseRequest>(ApiCallBaseUrl(), region);
}

std::shared_ptr<GetDrugFormsRequest> PharmacyWebserverManager::GetDrugForms() {
    return Run<GetDrugFormsRequest>(ApiCallBaseUrl());
}

std::shared_ptr<GetDrugFormsVersionRequest> PharmacyWebserverManager::GetDrugFormsVersion() {
    return Run<GetDrugFormsVersionRequest>(ApiCallBaseUrl());
}

} // namespace Calyra
