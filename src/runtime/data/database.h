#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace Engine {

class DatabaseError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// The file is damaged or is no database, as opposed to locked, read-only or on a full disk.
class DamagedDatabaseError : public DatabaseError {
public:
    using DatabaseError::DatabaseError;
};

/// A parameter of a statement, or a cell of a result. Text may hold any bytes.
class SqlValue {
public:
    SqlValue() = default;
    SqlValue(std::nullptr_t) {}
    template <std::integral T>
    SqlValue(T value) : _value(static_cast<int64_t>(value)) {}
    SqlValue(double value) : _value(value) {}
    SqlValue(std::string value) : _value(std::move(value)) {}
    SqlValue(std::string_view value) : _value(std::string(value)) {}
    SqlValue(const char* value) : _value(std::string(value)) {}

    bool IsNull() const { return std::holds_alternative<std::monostate>(_value); }
    bool IsInteger() const { return std::holds_alternative<int64_t>(_value); }
    bool IsReal() const { return std::holds_alternative<double>(_value); }
    bool IsText() const { return std::holds_alternative<std::string>(_value); }

    // Each throws a DatabaseError for a value of another kind, except that an integer also reads as a double.
    int64_t AsInt64() const;
    double AsDouble() const;
    const std::string& AsText() const;

    bool operator==(const SqlValue&) const = default;

private:
    std::variant<std::monostate, int64_t, double, std::string> _value;
};

using SqlRow = std::vector<SqlValue>;

/// An SQLite file in write-ahead mode: once a call returns, its change survives the process being killed. Threads may
/// share it. Values always travel as `?` parameters, never inside the statement's text.
///
///     database.Execute("INSERT OR REPLACE INTO scores VALUES (?, ?)", {name, score});
///     for (const SqlRow& row : database.Query("SELECT name FROM scores WHERE score > ?", {100})) ...
class Database {
public:
    /// Opens and checks the file, creating it and its folder when they are missing. ":memory:" uses no file.
    explicit Database(const std::filesystem::path& path);
    ~Database();

    /// Runs one statement and returns how many rows it inserted, changed or deleted.
    int64_t Execute(std::string_view statement, const SqlRow& parameters = {});
    std::vector<SqlRow> Query(std::string_view statement, const SqlRow& parameters = {});
    /// The first row of the result, if any.
    std::optional<SqlRow> QueryRow(std::string_view statement, const SqlRow& parameters = {});

    /// Keeps all of the changes `body` makes or, when it throws, none. Other threads wait meanwhile. May be nested.
    void Transaction(const std::function<void()>& body);

private:
    struct Connection;
    std::unique_ptr<Connection> _connection;
};

} // namespace Engine
