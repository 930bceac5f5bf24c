/*
 * Runs SQL on one SQLite connection and turns error codes into exceptions. Nothing here locks, and
 * a transaction belongs to the whole connection, so callers must keep other threads out while one
 * is open.
 */
#include "server/Database.h"

#include "engine/core/Result.h"

#include <sqlite3.h>

namespace spire {
namespace {

// Two games on one machine may each run a server on the same file.
constexpr int kLockWaitMs = 2000;

// SQLITE_STATIC makes SQLite keep the pointer without a copy, so the text must stay unchanged
// until the statement is finalized.
int Bind(sqlite3_stmt* statement, int index, const Database::Value& value) {
    if (const auto* text = std::get_if<std::string>(&value))
        return sqlite3_bind_text64(statement, index, text->data(), text->size(), SQLITE_STATIC, SQLITE_UTF8);
    return sqlite3_bind_int64(statement, index, std::get<int64_t>(value));
}

Database::Row ReadRow(sqlite3_stmt* statement) {
    Database::Row row;
    for (int column = 0; column < sqlite3_column_count(statement); ++column) {
        if (sqlite3_column_type(statement, column) == SQLITE_INTEGER) {
            row.cells.emplace_back(static_cast<int64_t>(sqlite3_column_int64(statement, column)));
        } else {
            const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
            row.cells.emplace_back(std::string(text ? text : ""));
        }
    }
    return row;
}

} // namespace

Database::Database(const std::string& path) : m_Path(path), m_Connection(nullptr, sqlite3_close) {
    sqlite3* connection = nullptr;
    const int code = sqlite3_open(path.c_str(), &connection);
    // Owned before the check, because a failed open usually leaves a handle that must be closed
    // and holds the message.
    m_Connection.reset(connection);
    Check(code);
    Check(sqlite3_busy_timeout(connection, kLockWaitMs));
}

std::vector<Database::Row> Database::Run(const char* sql, const std::vector<Value>& parameters) {
    sqlite3_stmt* statement = nullptr;
    Check(sqlite3_prepare_v2(m_Connection.get(), sql, -1, &statement, nullptr));
    const std::unique_ptr<sqlite3_stmt, decltype(&sqlite3_finalize)> owner(statement, sqlite3_finalize);

    int index = 0;
    for (const Value& parameter : parameters)
        Check(Bind(statement, ++index, parameter));

    std::vector<Row> rows;
    int code = SQLITE_OK;
    while ((code = sqlite3_step(statement)) == SQLITE_ROW)
        rows.push_back(ReadRow(statement));
    Check(code);
    return rows;
}

// The message is that of the connection's latest call, so check each code at once.
void Database::Check(int code) const {
    if (code != SQLITE_OK && code != SQLITE_DONE)
        throw Failure("{0}: {1}", m_Path, sqlite3_errmsg(m_Connection.get()));
}

void Database::Atomically(const std::function<void()>& work) {
    // IMMEDIATE takes the write lock before `work` reads, so no other process can write in
    // between. Calls cannot be nested.
    Run("BEGIN IMMEDIATE");
    try {
        work();
        Run("COMMIT");
    } catch (...) {
        // The result is ignored so that the first exception is the one that gets out.
        sqlite3_exec(m_Connection.get(), "ROLLBACK", nullptr, nullptr, nullptr);
        throw;
    }
}

} // namespace spire
