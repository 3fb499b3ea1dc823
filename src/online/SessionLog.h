#pragma once

#include "engine/core/WallClock.h"
#include "online/LoggedAction.h"

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace Velmora {

// The activity log of one scenario run: begun when the run starts, finalised (written to its file
// under "/PlayerLogs/") when it ends, and kept there until the service acknowledges it.
class SessionLog {
public:
    static constexpr std::string_view FolderName = "PlayerLogs";

    std::string uid;
    bool serverReceived = false;
    std::vector<LoggedAction> loggedActions;
    Engine::WallClock::TimePoint sessionStartTime{};
    bool started = false;
    bool completed = false;
    std::filesystem::path filepath;

    static std::filesystem::path Folder();
    // Creates the folder when missing; false (logged) when it cannot be made.
    static bool EnsureFolder();

    void BeginSession(const std::string& playerID);
    // Kept only while the log is begun and not yet finalised.
    void LogAction(const std::string& action, const std::string& value);
    // Writes the file. A file already at `filepath` (two runs begun within the same second) is kept:
    // this log moves to a free name and takes a matching `uid`, so neither log is lost or
    // acknowledged for the other.
    void FinaliseLog();
    bool SaveToFile();
    void DeleteLog() const;

    // The file format: {"uid","serverReceived","loggedActions":[{"action","value","timeLogged"}]}.
    std::string ToJson() const;
    // Nothing when the text is not a log record.
    static std::optional<SessionLog> FromJson(const std::string& text);

private:
    void MoveToFreeName();

    std::vector<LoggedAction> logList;
};

} // namespace Velmora
