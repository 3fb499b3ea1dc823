/*
 * Gives the catalogue download its fixed path and keeps the reported text as the response message
 * when the simulation is unknown.
 */
#include "pharmacy/GetDrugFormsRequest.h"

#include "pharmacy/UnknownSimulation.h"

namespace Calyra {

GetDrugFormsRequest::GetDrugFormsRequest(std::string url) : CatalogueFileRequest(std::move(url), std::string(ApiMethod)) {}

void GetDrugFormsRequest::OnUnknownSimulation() {
    responseMessage = UnknownSimulation::Report("get manifest failure");
}

} // namespace Calyra
