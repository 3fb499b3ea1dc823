#pragma once

#include "online/SimWebRequest.h"

#include <string>
#include <string_view>

namespace Calyra {

// A GET of one product catalogue file: a reply with status 200 becomes the payload that the
// downloader stores; each file's request says what an unknown simulation (412) means for it.
class CatalogueFileRequest : public Velmora::SimWebRequest {
public:
    CatalogueFileRequest(std::string url, std::string apiMethod);

    void HandleResponse(const Engine::WebRequest& reply) override;

protected:
    virtual void OnUnknownSimulation() = 0;
    // Every status but 200 and 412.
    virtual void HandleOtherStatus(const Engine::WebRequest& reply) { DefaultHandler(reply); }
};

} // namespace Calyra
