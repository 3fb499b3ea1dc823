#pragma once

#include "online/SessionLog.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Velmora {

// The finished session logs waiting for upload or deletion, read from "/PlayerLogs/" on first use.
class LogStore {
public:
    using Logs = std::vector<std::shared_ptr<SessionLog>>;

    Logs& sessionLogs();

    // Replaces the list with the logs in the folder; corrupt files are copied into the log and deleted.
    void LoadSessionLogs();
    // Drops the acknowledged logs and deletes their files.
    void CleanLogs();
    // Marks every log with `uid` as received and deletes its file; the records stay until CleanLogs.
    void MarkAsReceived(const std::string& uid);
    void Add(std::shared_ptr<SessionLog> log);

private:
    void ReadLogFile(const std::filesystem::path& path);

    std::optional<Logs> _sessionLogs;
};

} // namespace Velmora
