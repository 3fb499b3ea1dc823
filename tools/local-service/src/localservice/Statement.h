#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

struct sqlite3_stmt;

namespace Velmora::LocalService {

class Database;

// A prepared statement with bound parameters (numbered from 1) and typed column reads (numbered from 0).
class Statement {
public:
    Statement(Database& database, sqlite3_stmt* statement);
    Statement(Statement&& other) noexcept;
    Statement& operator=(Statement&&) = delete;
    Statement(const Statement&) = delete;
    ~Statement();

    Statement& Bind(int index, std::int64_t value);
    Statement& Bind(int index, std::string_view value);
    // An absent text is stored as NULL.
    Statement& BindOptional(int index, const std::optional<std::string>& value);

    // True while a row is ready; false when the statement is done or failed (a failure is reported to
    // the database).
    bool Step();
    // Runs the statement to its end; false when it failed.
    bool Run();

    std::int64_t Int(int column) const;
    std::string Text(int column) const;
    std::optional<std::string> OptionalText(int column) const;

private:
    Database& database;
    sqlite3_stmt* statement;
    bool failed = false;
};

} // namespace Velmora::LocalService
