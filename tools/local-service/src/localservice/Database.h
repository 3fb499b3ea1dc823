#pragma once

#include "localservice/Statement.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

struct sqlite3;

namespace Velmora::LocalService {

class ServiceLog;

// One SQLite connection. A failed statement is logged and remembered, so that the request that ran it
// can roll back and answer with a server error instead of a half-done result.
class Database {
public:
    // Nothing when the file cannot be opened (the reason is logged).
    static std::unique_ptr<Database> Open(const std::string& path, ServiceLog& log);
    ~Database();
    Database(const Database&) = delete;
    Database& operator=(const Database&) = delete;

    // Every value goes in through the statement's bound parameters, never into the text.
    Statement Prepare(std::string_view sql);
    // Fixed statements without values: the schema and transaction control.
    bool Execute(const char* sql);
    std::int64_t LastInsertId() const;
    // Rows changed by the statement that ran last.
    int Changes() const;

    void ReportFailure(std::string_view what);
    // Whether a statement failed since the last call.
    bool TakeFailure();

private:
    Database(sqlite3* handle, ServiceLog& log);

    sqlite3* handle;
    ServiceLog& log;
    bool failed = false;
};

} // namespace Velmora::LocalService
