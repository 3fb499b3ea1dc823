#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace Velmora::LocalService {

class Database;

// Signed-in sessions, named by the value of the session cookie. A session silent for longer than the
// inactivity limit has ended.
class SessionStore {
public:
    // The clients read the session cookie as exactly this many characters.
    static constexpr std::size_t IdLength = 32;

    explicit SessionStore(Database& database);

    // The new session's id; empty when it could not be stored. Sessions that have ended unseen are
    // cleared out on the way.
    std::string Start(std::int64_t accountId, std::int64_t now, std::int64_t maxInactivitySeconds);
    // The account of a live session, which counts as active from now on; an ended session is removed.
    std::optional<std::int64_t> Resume(std::string_view sessionId, std::int64_t now,
                                       std::int64_t maxInactivitySeconds);
    void End(std::string_view sessionId);

private:
    Database& database;
};

} // namespace Velmora::LocalService
