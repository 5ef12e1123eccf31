/*
 * Keeps a map in memory and an SQLite table in step. The constructor loads the table into the map,
 * reads are answered from the map alone, and a change goes to the map first and then to the table.
 * A key that SaveChange cannot write stays in a list, which the next such change works through
 * from the front. Errors while writing end in the console log, while errors while opening reach
 * the constructor, which recovers from damage and lets the rest through.
 */
#include "engine/host/stored_settings.h"

#include <algorithm>

#include <fmt/format.h>

#include "runtime/data/files.h"
#include "runtime/objects/console.h"
#include "runtime/types/container.h"
#include "runtime/values/numbers.h"

namespace Engine {

namespace fs = std::filesystem;

StoredSettings::StoredSettings(const fs::path& file) {
    try {
        Open(file);
    } catch (const DamagedDatabaseError& error) {
        // Damage may show only when a statement runs, with the database already open, so it is let
        // go before its file is moved.
        _database.reset();
        // The file is moved while the message is put together, so this has to stay ahead of the
        // second Open.
        Console::Error(fmt::format("The stored settings are damaged ({}). The file was moved to {}, and the game "
                                   "starts with new settings.",
                                   error.what(), MoveAside(file).string()));
        Open(file);
    }
}

StoredSettings& StoredSettings::Current() {
    return *RootContainer().Resolve<StoredSettings>();
}

void StoredSettings::Open(const fs::path& file) {
    // Even new settings are given a header as the file is made, so an empty one is what is left of lost settings, and
    // of any journal beside it that SQLite would throw away.
    if (TryFileSize(file) == 0u)
        throw DamagedDatabaseError(fmt::format("{}: the file is empty", file.string()));
    _database = std::make_unique<Database>(file);
    // The value has no declared type, so each keeps the kind it was written with.
    _database->Execute("CREATE TABLE IF NOT EXISTS settings (key TEXT PRIMARY KEY NOT NULL, value)");
    // SQLite leaves a blob a blob even in a TEXT column; the filter keeps such keys out of the
    // map.
    for (SqlRow& row : _database->Query("SELECT key, value FROM settings WHERE typeof(key) = 'text'"))
        _values[row[0].AsText()] = std::move(row[1]);
}

const SqlValue* StoredSettings::Find(std::string_view key) const {
    const auto found = _values.find(key);
    return found == _values.end() ? nullptr : &found->second;
}

std::optional<int> StoredSettings::TryGetInt(std::string_view key) const {
    const SqlValue* value = Find(key);
    return value && value->IsInteger() ? std::optional(SaturatingCast<int>(value->AsInt64())) : std::nullopt;
}

std::optional<std::string> StoredSettings::TryGetString(std::string_view key) const {
    const SqlValue* value = Find(key);
    return value && value->IsText() ? std::optional(value->AsText()) : std::nullopt;
}

float StoredSettings::GetFloat(std::string_view key, float fallback) const {
    const SqlValue* value = Find(key);
    // An integer is not taken for a real: after SetInt the fallback comes back.
    return value && value->IsReal() ? static_cast<float>(value->AsDouble()) : fallback;
}

std::string StoredSettings::GetString(std::string_view key, std::string_view fallback) const {
    return TryGetString(key).value_or(std::string(fallback));
}

void StoredSettings::Set(std::string_view key, const SqlValue& value) {
    _values[std::string(key)] = value;
    SaveChange(key);
}

void StoredSettings::DeleteKey(std::string_view key) {
    _values.erase(std::string(key));
    SaveChange(key);
}

void StoredSettings::DeleteAll() {
    _values.clear();
    _unsavedKeys.clear();
    Write("DELETE FROM settings", {});
}

void StoredSettings::SaveChange(std::string_view key) {
    // A key waits once however often it changes, since its value is looked up in the map when it
    // is written.
    if (std::ranges::find(_unsavedKeys, key) == _unsavedKeys.end())
        _unsavedKeys.emplace_back(key);
    while (!_unsavedKeys.empty()) {
        // This views the string inside the list, so the entry may be erased only after the write.
        const std::string_view oldest = _unsavedKeys.front();
        const SqlValue* value = Find(oldest);
        // A key that is gone from the map was deleted, so its row goes too.
        if (!(value ? Write("INSERT OR REPLACE INTO settings (key, value) VALUES (?, ?)", {oldest, *value})
                    : Write("DELETE FROM settings WHERE key = ?", {oldest})))
            return;
        _unsavedKeys.erase(_unsavedKeys.begin());
    }
}

bool StoredSettings::Write(std::string_view statement, const SqlRow& parameters) {
    try {
        _database->Execute(statement, parameters);
        return true;
    } catch (const DatabaseError& error) {
        Console::Error(fmt::format("A change of the stored settings could not be saved: {}", error.what()));
        return false;
    }
}

} // namespace Engine
