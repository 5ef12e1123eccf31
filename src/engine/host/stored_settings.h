#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/data/database.h"
#include "runtime/objects/object.h"

namespace Engine {

/// Named integers, numbers and texts that last from run to run. Reads come from memory, and a write is in the file
/// when the call returns; one that fails is logged, holds for this run and is tried again with the next write. A key
/// read as another kind than it was written counts as missing.
class StoredSettings final : public virtual Object {
public:
    /// A damaged file is moved aside and the settings start empty. One that cannot be opened for any other reason
    /// throws, so that good data is never taken for lost.
    explicit StoredSettings(const std::filesystem::path& file);

    /// The running game's: settings.db in its data folder. It can also be injected.
    static StoredSettings& Current();

    bool HasKey(std::string_view key) const { return _values.contains(key); }
    std::optional<int> TryGetInt(std::string_view key) const;
    std::optional<std::string> TryGetString(std::string_view key) const;
    int GetInt(std::string_view key, int fallback = 0) const { return TryGetInt(key).value_or(fallback); }
    float GetFloat(std::string_view key, float fallback = 0) const;
    std::string GetString(std::string_view key, std::string_view fallback = {}) const;

    void SetInt(std::string_view key, int value) { Set(key, value); }
    void SetFloat(std::string_view key, float value) { Set(key, value); }
    void SetString(std::string_view key, std::string_view value) { Set(key, value); }
    void DeleteKey(std::string_view key);
    void DeleteAll();
    /// False while a write that failed has not been made up for.
    bool IsAllSaved() const { return _unsavedKeys.empty(); }

private:
    void Open(const std::filesystem::path& file);
    const SqlValue* Find(std::string_view key) const;
    void Set(std::string_view key, const SqlValue& value);
    void SaveChange(std::string_view key);
    bool Write(std::string_view statement, const SqlRow& parameters);

    std::unique_ptr<Database> _database;
    std::map<std::string, SqlValue, std::less<>> _values;
    /// In the order of their changes, which is the order in which they must reach the file.
    std::vector<std::string> _unsavedKeys;
};

} // namespace Engine
