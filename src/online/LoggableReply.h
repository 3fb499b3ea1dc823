#pragma once

#include <string>
#include <string_view>

namespace Velmora {

// A reply text fit for the log, so that a reply can never carry a secret into a log line or an
// error box:
// - the value after every name that holds a session id, a sign-in token or a password reads
//   "[hidden]", whatever the reply's shape: complete JSON, JSON cut short, JSON inside a string,
//   "name=value" pairs of forms and cookies;
// - the session id and sign-in token this device holds are cut out wherever they appear;
// - a body that is not text (a downloaded package, a picture) cannot be read for secrets, so it is
//   not logged: only its size is.
class LoggableReply {
public:
    static constexpr std::string_view Hidden = "[hidden]";

    static std::string Mask(std::string_view replyText);
    // Whether a member or field of this name carries a secret.
    static bool IsSecretName(std::string_view name);
};

} // namespace Velmora
