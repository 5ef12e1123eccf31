#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "runtime/types/inject.h"

namespace Engine {
class StoredSettings;
}

namespace TansyBrook {

/// Small flags, counters and texts that services keep outside the saved game. A write is on disk when it returns, and
/// a key that was never written reads as none.
class IKeyValueStorage : public virtual Object {
public:
    virtual void SetInt(std::string_view key, int value) = 0;
    virtual std::optional<int> GetInt(std::string_view key) const = 0;
    virtual void SetString(std::string_view key, std::string_view value) = 0;
    virtual std::optional<std::string> GetString(std::string_view key) const = 0;

    void SetBool(std::string_view key, bool value) { SetInt(key, value ? 1 : 0); }
    std::optional<bool> GetBool(std::string_view key) const;

    template <class Enum>
    void SetEnum(std::string_view key, Enum value) {
        SetInt(key, static_cast<int>(value));
    }
    /// The stored number need not name a member.
    template <class Enum>
    std::optional<Enum> GetEnum(std::string_view key) const {
        const std::optional<int> stored = GetInt(key);
        return stored ? std::optional(static_cast<Enum>(*stored)) : std::nullopt;
    }
};

/// The shared storage, in the engine's stored settings.
class SettingsStoreKeyValueStorage final : public IKeyValueStorage {
public:
    void SetInt(std::string_view key, int value) override;
    std::optional<int> GetInt(std::string_view key) const override;
    void SetString(std::string_view key, std::string_view value) override;
    std::optional<std::string> GetString(std::string_view key) const override;

private:
    LazyInject<StoredSettings> _settings;
};

/// The shared storage with a prefix and a dot before every key.
class NamespaceKeyValueStorage final : public IKeyValueStorage {
public:
    explicit NamespaceKeyValueStorage(const std::string& prefix) : _prefix(prefix + '.') {}

    void SetInt(std::string_view key, int value) override { _storage->SetInt(Full(key), value); }
    std::optional<int> GetInt(std::string_view key) const override { return _storage->GetInt(Full(key)); }
    void SetString(std::string_view key, std::string_view value) override { _storage->SetString(Full(key), value); }
    std::optional<std::string> GetString(std::string_view key) const override { return _storage->GetString(Full(key)); }

private:
    std::string Full(std::string_view key) const { return _prefix + std::string(key); }

    Inject<IKeyValueStorage> _storage;
    std::string _prefix;
};

} // namespace TansyBrook
