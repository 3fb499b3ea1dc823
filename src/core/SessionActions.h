#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace Velmora {

// Where user actions ("opened menu", "error", ...) go: the session manager installs its log here when
// it starts; until then, and while none is installed, actions are dropped as with no open log.
class SessionActions {
public:
    using Sink = std::function<void(const std::string& action, const std::string& value)>;
    static void Log(std::string_view action, std::string_view value);
    static void SetSink(Sink sink);
};

} // namespace Velmora
