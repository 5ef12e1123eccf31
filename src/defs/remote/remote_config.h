#pragma once

#include <string>

#include "runtime/tasks/task.h"

namespace TansyBrook {

/// Named values, fetched once at start-up, that tune the game without a release.
class IRemoteConfigProvider : public virtual Object {
public:
    /// Takes what the loader gave.
    virtual void LoadData(const std::string& data) = 0;
    virtual bool HasKey(const std::string& key) const = 0;
    virtual std::string GetString(const std::string& key, const std::string& defaultValue) const = 0;
    virtual bool GetBool(const std::string& key, bool defaultValue) const = 0;
    virtual int GetInt(const std::string& key, int defaultValue) const = 0;
    virtual float GetFloat(const std::string& key, float defaultValue) const = 0;
    /// A line "key = value" for each value.
    virtual std::string DumpData() const = 0;

    /// The getter for the type of the default.
    template <class T>
    T Get(const std::string& key, const T& defaultValue) const {
        if constexpr (std::is_same_v<T, bool>)
            return GetBool(key, defaultValue);
        else if constexpr (std::is_same_v<T, int>)
            return GetInt(key, defaultValue);
        else if constexpr (std::is_same_v<T, float>)
            return GetFloat(key, defaultValue);
        else
            return GetString(key, defaultValue);
    }
};

class IRemoteConfigLoader : public virtual Object {
public:
    /// The data for the provider; empty when it could not be had.
    virtual Task<std::string> LoadAsync() = 0;
};

} // namespace TansyBrook
