#pragma once

#include "pharmacy/CatalogueFileRequest.h"

#include <string>
#include <string_view>

namespace Calyra {

// Downloads one region's product catalogue file. A region code that is not a plain code never goes
// into the address: such a request is not sent.
class GetDatabaseRequest : public CatalogueFileRequest {
public:
    static constexpr std::string_view ApiMethod = "products/database/";

    GetDatabaseRequest(std::string url, const std::string& region);

    Engine::Routine QueryServer() override;

protected:
    void OnUnknownSimulation() override;

private:
    const std::string region;
};

} // namespace Calyra
