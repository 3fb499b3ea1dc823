#pragma once

#include "online/SimWebRequest.h"

namespace Velmora {

// Ends the session on the service. Its reply empties the client's cookie store, whatever the status.
class LogoutRequest : public SimWebRequest {
public:
    static constexpr std::string_view ApiMethod = "logout";

    explicit LogoutRequest(std::string url);
    void HandleResponse(const Engine::WebRequest& reply) override;

protected:
    bool SignsOutWhenRejected() const override { return false; }
};

} // namespace Velmora
