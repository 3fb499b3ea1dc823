#include "localservice/HttpReplies.h"

#include <httplib.h>

namespace Velmora::LocalService {

void ReplyJson(httplib::Response& response, int status, const nlohmann::ordered_json& body) {
    response.status = status;
    // Replacement characters in place of invalid UTF-8 from clients keep the reply itself valid.
    response.set_content(body.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace),
                         "application/json");
}

void ReplyMessage(httplib::Response& response, int status, std::string_view message) {
    ReplyJson(response, status, {{"message", message}});
}

void ReplyJsonString(httplib::Response& response, int status, std::string_view text) {
    ReplyJson(response, status, nlohmann::ordered_json(text));
}

} // namespace Velmora::LocalService
