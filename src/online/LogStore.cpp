/*
 * Reads the log folder into memory once and serves the list from there. The list stays unset until
 * first use, and CleanLogs, MarkAsReceived and Add all reach it through sessionLogs(), so
 * whichever runs first triggers the read. Records are shared pointers, so one dropped from the
 * list lives on while an upload still holds it.
 */
#include "online/LogStore.h"

#include "engine/core/Log.h"
#include "engine/io/AtomicFile.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <system_error>

namespace Velmora {

using Engine::Log;

LogStore::Logs& LogStore::sessionLogs() {
    if (!_sessionLogs) LoadSessionLogs();
    return *_sessionLogs;
}

void LogStore::LoadSessionLogs() {
    // ReadLogFile appends through the optional, so the list must exist before the loop starts.
    _sessionLogs.emplace();
    SessionLog::EnsureFolder();
    std::error_code error;
    std::filesystem::directory_iterator entry(SessionLog::Folder(), error);
    for (; !error && entry != std::filesystem::directory_iterator(); entry.increment(error))
        if (entry->is_regular_file(error) && !Engine::AtomicFile::IsTemporary(entry->path()))
            ReadLogFile(entry->path());
    if (error) Log::Error("Unable to access log directory - logs will not be saved!");
    // Oldest first: the names begin with the start time.
    std::ranges::sort(*_sessionLogs, {}, [](const auto& log) { return log->filepath; });
}

void LogStore::ReadLogFile(const std::filesystem::path& path) {
    const auto text = Engine::AtomicFile::Read(path);
    if (!text) return;
    // A file holding just `null` is skipped and stays on disk. Text that does not parse yields a
    // discarded value, not null, so it goes on to FromJson.
    if (nlohmann::json::parse(*text, nullptr, false).is_null()) return;
    auto log = SessionLog::FromJson(*text);
    if (!log) {
        Log::Error("Error reading logfile " + path.string() + "; deleting corrupt log:\n[START LOG]\n" +
                   *text + "\n[END LOG]");
        std::error_code error;
        std::filesystem::remove(path, error);
        return;
    }
    // The sort in LoadSessionLogs orders by this path.
    log->filepath = path;
    _sessionLogs->push_back(std::make_shared<SessionLog>(std::move(*log)));
}

void LogStore::CleanLogs() {
    std::erase_if(sessionLogs(), [](const auto& log) {
        if (log->serverReceived) log->DeleteLog();
        return log->serverReceived;
    });
}

void LogStore::MarkAsReceived(const std::string& uid) {
    for (const auto& log : sessionLogs()) {
        if (log->uid != uid) continue;
        log->serverReceived = true;
        log->DeleteLog();
    }
}

void LogStore::Add(std::shared_ptr<SessionLog> log) {
    sessionLogs().push_back(std::move(log));
}

} // namespace Velmora
