#pragma once

#include "pharmacy/CatalogueFileRequest.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace Calyra {

// Downloads the product catalogue manifest (the regional catalogues and their versions). A server
// error is fetched again while fewer than two replies came in this run.
class GetDatabaseManifestRequest : public CatalogueFileRequest {
public:
    static constexpr std::string_view ApiMethod = "products/manifest";
    // Manifest replies handled in this run; never reset.
    inline static std::int32_t downloadAttempts = 0;

    explicit GetDatabaseManifestRequest(std::string url);

    void HandleResponse(const Engine::WebRequest& reply) override;

protected:
    void OnUnknownSimulation() override;
    void HandleOtherStatus(const Engine::WebRequest& reply) override;
};

} // namespace Calyra
