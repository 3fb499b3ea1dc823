/*
 * Wraps one SQLite statement: values are bound, the statement is stepped, and columns are read
 * from the current row. The failed flag is sticky, so after the first error later binds and steps
 * do nothing and report nothing more. Callers can therefore chain Bind calls and check only Step
 * or Run.
 */
#include "localservice/Statement.h"

#include "localservice/Database.h"

#include <sqlite3.h>

namespace Velmora::LocalService {

Statement::Statement(Database& database, sqlite3_stmt* statement)
    : database(database), statement(statement), failed(statement == nullptr) {}

Statement::Statement(Statement&& other) noexcept
    : database(other.database), statement(other.statement), failed(other.failed) {
    // Both objects would otherwise finalize the same statement; finalizing null does nothing.
    other.statement = nullptr;
}

Statement::~Statement() {
    sqlite3_finalize(statement);
}

Statement& Statement::Bind(int index, std::int64_t value) {
    if (!failed && sqlite3_bind_int64(statement, index, value) != SQLITE_OK) {
        failed = true;
        database.ReportFailure("bind");
    }
    return *this;
}

Statement& Statement::Bind(int index, std::string_view value) {
    // SQLITE_TRANSIENT makes SQLite copy the bytes during the call, so a temporary string may be
    // bound and destroyed before Step.
    if (!failed && sqlite3_bind_text64(statement, index, value.data(), value.size(), SQLITE_TRANSIENT,
                                       SQLITE_UTF8) != SQLITE_OK) {
        failed = true;
        database.ReportFailure("bind");
    }
    return *this;
}

Statement& Statement::BindOptional(int index, const std::optional<std::string>& value) {
    if (value) return Bind(index, std::string_view(*value));
    if (!failed && sqlite3_bind_null(statement, index) != SQLITE_OK) {
        failed = true;
        database.ReportFailure("bind");
    }
    return *this;
}

bool Statement::Step() {
    if (failed) return false;
    const int result = sqlite3_step(statement);
    if (result == SQLITE_ROW) return true;
    if (result != SQLITE_DONE) {
        failed = true;
        database.ReportFailure("step");
    }
    return false;
}

bool Statement::Run() {
    while (Step()) {
    }
    return !failed;
}

// Column reads are meaningful only after Step has returned true, and until the next Step.
std::int64_t Statement::Int(int column) const {
    return sqlite3_column_int64(statement, column);
}

std::string Statement::Text(int column) const {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
    // The byte count is asked for after the text, because the conversion to text can change it.
    // NULL becomes an empty string here; OptionalText keeps the two apart.
    return text ? std::string(text, static_cast<std::size_t>(sqlite3_column_bytes(statement, column)))
                : std::string();
}

std::optional<std::string> Statement::OptionalText(int column) const {
    if (sqlite3_column_type(statement, column) == SQLITE_NULL) return std::nullopt;
    return Text(column);
}

} // namespace Velmora::LocalService
