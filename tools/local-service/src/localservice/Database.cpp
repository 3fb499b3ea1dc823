/*
 * Wraps one SQLite connection and gathers reported failures in a single flag, which TakeFailure
 * hands over and clears so that one request's failure does not count against the next.
 */
#include "localservice/Database.h"

#include "localservice/ServiceLog.h"

#include <sqlite3.h>

namespace Velmora::LocalService {

std::unique_ptr<Database> Database::Open(const std::string& path, ServiceLog& log) {
    sqlite3* handle = nullptr;
    const int flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_FULLMUTEX;
    if (sqlite3_open_v2(path.c_str(), &handle, flags, nullptr) != SQLITE_OK) {
        // SQLite usually provides a handle even when opening fails. Its message must be read
        // before the close, and closing a null handle does nothing.
        log.Error("cannot open database " + path + ": " +
                  (handle ? sqlite3_errmsg(handle) : "out of memory"));
        sqlite3_close(handle);
        return nullptr;
    }
    std::unique_ptr<Database> database(new Database(handle, log));
    // SQLite normally leaves foreign keys unenforced and keeps the setting per connection, so it
    // has to be switched on at each open.
    if (!database->Execute("PRAGMA foreign_keys = ON")) return nullptr;
    return database;
}

Database::Database(sqlite3* handle, ServiceLog& log) : handle(handle), log(log) {}

Database::~Database() {
    // SQLite refuses this close while prepared statements are left, so a Statement must be gone
    // before its Database is destroyed.
    sqlite3_close(handle);
}

Statement Database::Prepare(std::string_view sql) {
    sqlite3_stmt* statement = nullptr;
    if (sqlite3_prepare_v2(handle, sql.data(), static_cast<int>(sql.size()), &statement, nullptr) !=
        SQLITE_OK)
        ReportFailure("prepare");
    return Statement(*this, statement);
}

bool Database::Execute(const char* sql) {
    char* message = nullptr;
    if (sqlite3_exec(handle, sql, nullptr, nullptr, &message) == SQLITE_OK) return true;
    failed = true;
    log.Error(std::string("SQL error: ") + (message ? message : "unknown"));
    sqlite3_free(message);
    return false;
}

std::int64_t Database::LastInsertId() const {
    return sqlite3_last_insert_rowid(handle);
}

int Database::Changes() const {
    return sqlite3_changes(handle);
}

void Database::ReportFailure(std::string_view what) {
    failed = true;
    // The message describes the latest call on the connection, so a failure must be reported
    // before another call is made.
    log.Error("SQL error in " + std::string(what) + ": " + sqlite3_errmsg(handle));
}

bool Database::TakeFailure() {
    const bool wasFailed = failed;
    failed = false;
    return wasFailed;
}

} // namespace Velmora::LocalService
