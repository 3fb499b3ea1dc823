#pragma once

#include <string>
#include <string_view>

namespace Velmora {

// A reply text fit for the log: JSON members that hold a session id, a sign-in token or a password
// read "[hidden]", and the session id and sign-in token this device holds are cut out wherever they
// appear, so a reply can never carry a secret into a log line or an error box.
class LoggableReply {
public:
    static constexpr std::string_view Hidden = "[hidden]";

    static std::string Mask(std::string_view replyText);
    // Whether a JSON member of this name carries a secret.
    static bool IsSecretName(std::string_view name);
};

} // namespace Velmora
