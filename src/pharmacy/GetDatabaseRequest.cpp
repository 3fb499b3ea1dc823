/*
 * Requests one region's catalogue and checks the region code twice: the constructor leaves a bad
 * code out of the address, and QueryServer then ends without sending.
 */
#include "pharmacy/GetDatabaseRequest.h"

#include "core/MenuNavigation.h"
#include "core/Notices.h"
#include "core/SafeLocalize.h"
#include "core/SessionActions.h"
#include "pharmacy/RegionCode.h"

namespace Calyra {

GetDatabaseRequest::GetDatabaseRequest(std::string url, const std::string& region)
    : CatalogueFileRequest(std::move(url), std::string(ApiMethod) + (RegionCode::IsValid(region) ? region : "")),
      region(region) {}

Engine::Routine GetDatabaseRequest::QueryServer() {
    if (!RegionCode::Accept(region, "GetDatabaseRequest::QueryServer")) {
        // Set here because the base query never runs on this path.
        finished = true;
        co_return;
    }
    co_await SimWebRequest::QueryServer();
}

void GetDatabaseRequest::OnUnknownSimulation() {
    responseMessage = Velmora::SafeLocalize::Localize("Unknown simulation");
    Velmora::MenuNavigation::OpenMainMenu();
    Velmora::Notices::DisplayErrorMessage(responseMessage, "Error");
    Velmora::SessionActions::Log("login failure", "unknown simulation!");
}

} // namespace Calyra
