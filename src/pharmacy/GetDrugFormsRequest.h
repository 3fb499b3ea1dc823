/*
 * Leaves the transfer to the catalogue file base class and supplies just the path and the reaction
 * to an unknown simulation.
 */
#pragma once

#include "pharmacy/CatalogueFileRequest.h"

#include <string>
#include <string_view>

namespace Calyra {

// Downloads the dosage-form file.
class GetDrugFormsRequest : public CatalogueFileRequest {
public:
    static constexpr std::string_view ApiMethod = "products/forms";

    explicit GetDrugFormsRequest(std::string url);

protected:
    void OnUnknownSimulation() override;
};

} // namespace Calyra
