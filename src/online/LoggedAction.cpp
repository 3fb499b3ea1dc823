/*
 * Formats the UTC wall clock once, at construction, so later use keeps the original time.
 */
#include "online/LoggedAction.h"

#include "online/SessionLogTime.h"

namespace Velmora {

LoggedAction::LoggedAction(std::string action, std::string value)
    : action(std::move(action)), value(std::move(value)),
      timeLogged(SessionLogTime::FormatUtc(Engine::WallClock::NowUtc())) {}

} // namespace Velmora
