/*
 * Collects the actions of one run in memory and converts them to a JSON file and back.
 * BeginSession opens the log, LogAction appends to logList, and FinaliseLog copies that list to
 * loggedActions, which is what ToJson writes. The started and completed flags gate these steps:
 * actions outside the open span are dropped, and a second finalise does nothing. A log made by
 * FromJson has an empty filepath, which must be set before the file can be saved or deleted
 * through it.
 */
#include "online/SessionLog.h"

#include "core/JsonHelper.h"
#include "engine/core/Log.h"
#include "engine/io/AtomicFile.h"
#include "engine/io/DataFolder.h"
#include "engine/io/FileTree.h"
#include "online/DeviceIdentifier.h"
#include "online/SessionLogTime.h"

#include <nlohmann/json.hpp>

#include <system_error>

namespace Velmora {

using Engine::Log;

std::filesystem::path SessionLog::Folder() {
    return Engine::DataFolder::Root() / FolderName;
}

bool SessionLog::EnsureFolder() {
    return Engine::FileTree::CreateDirectories(Engine::DataFolder::Root(), Folder());
}

void SessionLog::BeginSession(const std::string& playerID) {
    logList.clear();
    loggedActions.clear();
    sessionStartTime = Engine::WallClock::NowUtc();
    serverReceived = false;
    started = true;
    completed = false;
    // One stamp serves both the uid and the file name. It is only exact to the second, so two runs
    // can get the same path; FinaliseLog deals with that.
    const std::string startStamp = SessionLogTime::FormatLocalCompact(sessionStartTime);
    uid = playerID + "_" + DeviceIdentifier::Get() + "_" + startStamp;
    filepath = Folder() / startStamp;
    EnsureFolder();
}

void SessionLog::LogAction(const std::string& action, const std::string& value) {
    if (!started || completed) return;
    logList.emplace_back(action, value);
}

void SessionLog::FinaliseLog() {
    if (completed) return;
    loggedActions = logList;
    // Set before the write, so another FinaliseLog call does nothing even if the save fails;
    // SaveToFile can still be called directly.
    completed = true;
    std::error_code error;
    // With an error code argument exists does not throw; on a failure it returns false and the
    // save goes ahead.
    if (std::filesystem::exists(filepath, error)) {
        Log::Error(
            "SessionLog::FinaliseLog::Tried to save over an existing log file? Keeping it; saving this "
            "log under another name: " +
            filepath.string());
        MoveToFreeName();
    }
    SaveToFile();
}

void SessionLog::MoveToFreeName() {
    const std::filesystem::path taken = filepath;
    const std::string takenUid = uid;
    std::error_code error;
    // Suffixes are added to the remembered names, not to the last attempt: with "run" and "run_1"
    // taken the result is "run_2", not "run_1_2". The uid changes in step with the path.
    for (int suffix = 1; std::filesystem::exists(filepath, error); ++suffix) {
        filepath = taken.string() + "_" + std::to_string(suffix);
        uid = takenUid + "_" + std::to_string(suffix);
    }
}

bool SessionLog::SaveToFile() {
    // Lets a direct call on an open log write what has been collected so far; a list that is
    // already filled is kept.
    if (loggedActions.empty()) loggedActions = logList;
    if (!EnsureFolder()) return false;
    return Engine::AtomicFile::Write(filepath, ToJson());
}

void SessionLog::DeleteLog() const {
    std::error_code error;
    // A file that is already gone is not an error for remove, so nothing is logged for it.
    std::filesystem::remove(filepath, error);
    if (error)
        Log::Error("SessionLog::DeleteLog::Could not delete " + filepath.string() + ": " + error.message());
}

std::string SessionLog::ToJson() const {
    nlohmann::ordered_json actions = nlohmann::ordered_json::array();
    for (const LoggedAction& entry : loggedActions)
        actions.push_back(
            {{"action", entry.action}, {"value", entry.value}, {"timeLogged", entry.timeLogged}});
    // The flag is written as false whatever the member holds, so a log read back from this text
    // counts as not yet acknowledged. ordered_json keeps the keys in the order given here.
    const nlohmann::ordered_json log{{"uid", uid}, {"serverReceived", false}, {"loggedActions", actions}};
    // The replace handler substitutes invalid UTF-8 in names or values; the library's default
    // would throw.
    return log.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

std::optional<SessionLog> SessionLog::FromJson(const std::string& text) {
    using Helpers::JsonHelper;
    const auto json = JsonHelper::ParseObject(text);
    auto uid = json ? JsonHelper::Text(*json, "uid") : std::nullopt;
    const auto* actions = json ? JsonHelper::Array(*json, "loggedActions") : nullptr;
    if (!uid || !actions) return std::nullopt;
    SessionLog log;
    log.uid = std::move(*uid);
    log.serverReceived = JsonHelper::Flag(*json, "serverReceived").value_or(false);
    for (const auto& entry : *actions) {
        // One entry that is not an object rejects the whole record, while a missing text inside an
        // entry only becomes empty.
        if (!entry.is_object()) return std::nullopt;
        LoggedAction action;
        action.action = JsonHelper::Text(entry, "action").value_or("");
        action.value = JsonHelper::Text(entry, "value").value_or("");
        action.timeLogged = JsonHelper::Text(entry, "timeLogged").value_or("");
        log.loggedActions.push_back(std::move(action));
    }
    return log;
}

} // namespace Velmora
