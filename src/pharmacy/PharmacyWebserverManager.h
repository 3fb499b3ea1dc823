#pragma once

#include "online/WebserverManager.h"

#include <memory>
#include <string>

namespace Calyra {

class GetDatabaseManifestRequest;
class GetDatabaseRequest;
class GetDrugFormsRequest;
class GetDrugFormsVersionRequest;

// The pharmacy edition's web server manager: its service address and the product catalogue's
// requests. Each factory starts its request and returns it for the caller to wait on.
class PharmacyWebserverManager : public Velmora::WebserverManager {
public:
    // The edition's service address, a deployment setting of the scene data; the local service on its
    // usual port until one is set.
    std::string PharmProdWebserverUrl = "http://127.0.0.1:8080/";

    std::string ProductionServerUrl() const override { return PharmProdWebserverUrl; }

    std::shared_ptr<GetDatabaseManifestRequest> GetDatabaseManifest();
    std::shared_ptr<GetDatabaseRequest> GetProductDatabase(const std::string& region);
    std::shared_ptr<GetDrugFormsRequest> GetDrugForms();
    std::shared_ptr<GetDrugFormsVersionRequest> GetDrugFormsVersion();
};

} // namespace Calyra
