#pragma once

#include "online/SimWebRequest.h"

#include <memory>
#include <string>
#include <string_view>

namespace Velmora {

class SessionLog;

// Uploads one session activity log. Its file is deleted only on the service's acknowledgement.
class RecordSessionRequest : public SimWebRequest {
public:
    static constexpr std::string_view ApiMethod = "record_session";

    // False from the creation of an upload until an upload's reply has been dealt with.
    inline static bool isFinished = true;

    const std::shared_ptr<SessionLog> sessionData;

    static std::shared_ptr<RecordSessionRequest> Create(std::string url,
                                                        std::shared_ptr<SessionLog> sessionData);
    RecordSessionRequest(std::string url, std::shared_ptr<SessionLog> sessionData, Engine::WebForm form);

    // The service acknowledges a log by answering with an object whose "uid" is the log's.
    static bool Acknowledges(std::string_view replyText, const std::string& uid);

    Engine::Routine QueryServer() override;
    void HandleResponse(const Engine::WebRequest& reply) override;
};

} // namespace Velmora
