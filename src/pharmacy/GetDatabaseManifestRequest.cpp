/*
 * Fetches the catalogue manifest and, on a server error, has the product database manager fetch it
 * again. The static downloadAttempts spans all requests of this type, which is what limits the
 * repeats.
 */
#include "pharmacy/GetDatabaseManifestRequest.h"

#include "core/SafeLocalize.h"
#include "core/SessionActions.h"
#include "engine/core/StaticResets.h"
#include "pharmacy/PharmacyGlobals.h"
#include "pharmacy/ProductDatabaseManager.h"

namespace Calyra {

namespace {
Engine::StaticReset reset{[] { GetDatabaseManifestRequest::downloadAttempts = 0; }};
} // namespace

GetDatabaseManifestRequest::GetDatabaseManifestRequest(std::string url)
    : CatalogueFileRequest(std::move(url), std::string(ApiMethod)) {}

void GetDatabaseManifestRequest::HandleResponse(const Engine::WebRequest& reply) {
    // The base class handles the reply before the count goes up, so meanwhile the count covers
    // earlier replies only.
    CatalogueFileRequest::HandleResponse(reply);
    ++downloadAttempts;
}

void GetDatabaseManifestRequest::OnUnknownSimulation() {
    responseMessage = Velmora::SafeLocalize::Localize("Unknown simulation");
    Velmora::SessionActions::Log("get manifest failure", "unknown simulation!");
}

void GetDatabaseManifestRequest::HandleOtherStatus(const Engine::WebRequest& reply) {
    ProductDatabaseManager* manager = PharmacyGlobals::productDatabaseManager.Get();
    // A count of 0 or 1 allows another fetch; from 2 on the default handler takes the error.
    if (status == 500 && downloadAttempts < 2 && manager)
        manager->FetchManifest();
    else
        DefaultHandler(reply);
}

} // namespace Calyra
