/*
 * Sorts a finished reply by status: 200 keeps the body, 412 goes to the subclass, and the rest to
 * a handler that it may override.
 */
#include "pharmacy/CatalogueFileRequest.h"

#include "engine/net/WebRequest.h"

namespace Calyra {

CatalogueFileRequest::CatalogueFileRequest(std::string url, std::string apiMethod)
    : SimWebRequest(std::move(url), std::move(apiMethod), true) {}

void CatalogueFileRequest::HandleResponse(const Engine::WebRequest& reply) {
    CompleteRequest(reply);
    if (status == 200)
        payload = reply.body();
    else if (status == 412)
        OnUnknownSimulation();
    else
        HandleOtherStatus(reply);
}

} // namespace Calyra
