#pragma once

#include <string>

namespace Velmora {

// One entry of a session activity log.
struct LoggedAction {
    std::string action;
    std::string value;
    // UTC, "yyyy-MM-dd hh:mm:ss tt UTC" (12-hour clock).
    std::string timeLogged;

    LoggedAction() = default;
    // Stamped with the current time.
    LoggedAction(std::string action, std::string value);
};

} // namespace Velmora
