/*
 * Wraps one SQLite connection so that each call prepares, binds, runs and finalizes a single
 * statement. Execute and Transaction both go through Query, which checks the statement and copies
 * the results out. All three take the connection's mutex, which is recursive because they call one
 * another. Result codes pass through Check, which turns failures into exceptions and sets damage
 * to the file apart from other errors. Opening refuses a file that has lost its pages or fails a
 * quick check.
 */
#include "runtime/data/database.h"

#include "runtime/data/files.h"

#include <mutex>

#include <fmt/format.h>
#include <sqlite3.h>

namespace Engine {
namespace {

constexpr int BusyTimeoutMilliseconds = 5000;

template <class T, class Variant>
const T& ExpectCell(const Variant& variant, std::string_view kind) {
    if (const T* value = std::get_if<T>(&variant))
        return *value;
    throw DatabaseError(fmt::format("The stored value is not {}", kind));
}

int Bind(sqlite3_stmt* statement, int index, const SqlValue& value) {
    if (value.IsInteger())
        return sqlite3_bind_int64(statement, index, value.AsInt64());
    if (value.IsReal())
        return sqlite3_bind_double(statement, index, value.AsDouble());
    // SQLITE_STATIC makes SQLite keep the pointer instead of copying the text, so the value must
    // stay alive and unchanged until the statement is finalized. Query's parameters do.
    if (value.IsText())
        return sqlite3_bind_text64(statement, index, value.AsText().data(), value.AsText().size(), SQLITE_STATIC,
                                   SQLITE_UTF8);
    return sqlite3_bind_null(statement, index);
}

SqlValue ReadCell(sqlite3_stmt* statement, int column) {
    switch (sqlite3_column_type(statement, column)) {
    case SQLITE_NULL: return {};
    case SQLITE_INTEGER: return sqlite3_column_int64(statement, column);
    case SQLITE_FLOAT: return sqlite3_column_double(statement, column);
    // Both text and blobs land here and are copied by length, so zero bytes inside survive. An
    // empty blob comes back as a null pointer with length 0, which a string_view accepts.
    default:
        const auto* bytes = static_cast<const char*>(sqlite3_column_blob(statement, column));
        return std::string_view(bytes, static_cast<size_t>(sqlite3_column_bytes(statement, column)));
    }
}

} // namespace

int64_t SqlValue::AsInt64() const {
    return ExpectCell<int64_t>(_value, "an integer");
}

double SqlValue::AsDouble() const {
    return IsInteger() ? static_cast<double>(AsInt64()) : ExpectCell<double>(_value, "a number");
}

const std::string& SqlValue::AsText() const {
    return ExpectCell<std::string>(_value, "a text");
}

struct Database::Connection {
    // Runs even when the Database constructor throws, since the connection is by then a complete
    // member. SQLite may hand out a handle from a failed open too, and it has to be closed;
    // closing a null one does nothing.
    ~Connection() { sqlite3_close(Handle); }

    int Check(int result) const {
        if (result == SQLITE_OK || result == SQLITE_ROW || result == SQLITE_DONE)
            return result;
        // The message belongs to the latest call on the handle, so it is read at once, under the
        // lock that callers hold.
        const std::string message = fmt::format("{}: {}", Name, sqlite3_errmsg(Handle));
        if (result == SQLITE_CORRUPT || result == SQLITE_NOTADB)
            throw DamagedDatabaseError(message);
        throw DatabaseError(message);
    }

    std::string Name;
    sqlite3* Handle = nullptr;
    std::recursive_mutex Mutex;
};

Database::Database(const std::filesystem::path& path) : _connection(std::make_unique<Connection>()) {
    if (path.has_parent_path())
        std::filesystem::create_directories(path.parent_path());
    // A file in write-ahead mode is given its header as it is first opened, so a missing or empty one beside a journal
    // has lost its pages. SQLite would take it for a new database and throw the journal, and all that is in it, away.
    if (const uintmax_t journal = TryFileSize(path.string() + "-wal").value_or(0); journal > 0) {
        std::error_code error;
        const bool isMissing = !std::filesystem::exists(path, error) && !error;
        if (isMissing || TryFileSize(path) == 0u)
            throw DamagedDatabaseError(fmt::format("{}: the file is {} while its journal holds {} bytes", path.string(),
                                                   isMissing ? "missing" : "empty", journal));
    }
    _connection->Name = path.string();
    _connection->Check(sqlite3_open(path.c_str(), &_connection->Handle));
    // Set before the first query, so that a lock held by another process is waited for instead of
    // failing at once.
    sqlite3_busy_timeout(_connection->Handle, BusyTimeoutMilliseconds);

    // The 1 stops the check at the first problem found. A file that is no database at all already
    // fails inside Query, through Check.
    if (const std::string verdict = Query("PRAGMA quick_check(1)").at(0).at(0).AsText(); verdict != "ok")
        throw DamagedDatabaseError(fmt::format("{}: {}", path.string(), verdict));
    Execute("PRAGMA journal_mode = WAL");
    // In write-ahead mode this syncs at checkpoints rather than at every commit: a commit survives
    // the death of the process, but a power cut may lose the latest ones.
    Execute("PRAGMA synchronous = NORMAL");
}

// Defined here because the unique_ptr needs the complete Connection to delete it.
Database::~Database() = default;

int64_t Database::Execute(std::string_view statement, const SqlRow& parameters) {
    // Held across both counts, so that changes by other threads are not added to this statement's.
    // Rows changed by triggers do count.
    const std::scoped_lock lock(_connection->Mutex);
    const int64_t before = sqlite3_total_changes64(_connection->Handle);
    Query(statement, parameters);
    return sqlite3_total_changes64(_connection->Handle) - before;
}

std::vector<SqlRow> Database::Query(std::string_view statement, const SqlRow& parameters) {
    const std::scoped_lock lock(_connection->Mutex);
    sqlite3_stmt* prepared = nullptr;
    const char* tail = nullptr;
    _connection->Check(sqlite3_prepare_v2(_connection->Handle, statement.data(), static_cast<int>(statement.size()),
                                          &prepared, &tail));
    // Declared after the lock, so the statement is finalized before the mutex is released, also
    // when a later check throws.
    const std::unique_ptr<sqlite3_stmt, decltype(&sqlite3_finalize)> guard(prepared, sqlite3_finalize);
    // Semicolons and blanks may follow the statement. "DELETE FROM a; DELETE FROM b" leaves a tail
    // and is refused before anything has run.
    const bool hasMore = statement.find_first_not_of("; \t\r\n", tail - statement.data()) != std::string_view::npos;
    if (!prepared || hasMore || sqlite3_bind_parameter_count(prepared) != std::ssize(parameters))
        throw DatabaseError(
            fmt::format("\"{}\" is not one statement with {} parameters", statement, parameters.size()));

    // SQLite numbers parameters from 1, hence the increment before use.
    for (int index = 0; const SqlValue& parameter : parameters)
        _connection->Check(Bind(prepared, ++index, parameter));
    std::vector<SqlRow> rows;
    // Steps to the end even when the caller wants one row. Each cell is copied out first, since
    // the next step invalidates SQLite's pointers.
    while (_connection->Check(sqlite3_step(prepared)) == SQLITE_ROW) {
        SqlRow& row = rows.emplace_back();
        for (int column = 0; column < sqlite3_column_count(prepared); ++column)
            row.push_back(ReadCell(prepared, column));
    }
    return rows;
}

std::optional<SqlRow> Database::QueryRow(std::string_view statement, const SqlRow& parameters) {
    std::vector<SqlRow> rows = Query(statement, parameters);
    return rows.empty() ? std::nullopt : std::optional(std::move(rows.front()));
}

// Savepoints nest where BEGIN does not, and a repeated name refers to the innermost one. If an
// inner call throws and the outer body catches it, only the inner changes are lost. ROLLBACK TO
// leaves its savepoint open, so a RELEASE has to follow it.
void Database::Transaction(const std::function<void()>& body) {
    const std::scoped_lock lock(_connection->Mutex);
    Execute("SAVEPOINT changes");
    try {
        body();
        Execute("RELEASE changes");
    } catch (...) {
        // Unchecked: after some failures SQLite has rolled back by itself, and the first error is the one to report.
        sqlite3_exec(_connection->Handle, "ROLLBACK TO changes; RELEASE changes", nullptr, nullptr, nullptr);
        throw;
    }
}

} // namespace Engine
