#pragma once

#include "engine/net/WebTimeouts.h"
#include "engine/speech/CloudService.h"

#include <functional>
#include <string>

namespace Engine {

// One JSON post to a cloud service; `done` gets the named text field of a 200 reply, or an error.
class CloudJsonCall {
public:
    using Done = std::function<void(const std::string& value, const std::string& error)>;
    static void Post(const CloudService& service, const WebTimeouts& timeouts, std::string body,
                     std::string field, Done done);
};

} // namespace Engine
