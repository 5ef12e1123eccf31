#pragma once

#include <string>
#include <unordered_map>

#include "defs/remote/remote_config.h"
#include "runtime/types/inject.h"

namespace TansyBrook {

class IBackendApplication;
class RemoteConfigSdk;
class RemoteValue;

/// Has the back end fetch and activate its values, after waiting up to ten seconds for it to be ready.
class BackendRemoteConfigLoader : public IRemoteConfigLoader {
public:
    Task<std::string> LoadAsync() override;

private:
    Inject<IBackendApplication> _application;
    Inject<RemoteConfigSdk> _sdk;
};

/// Serves the values that the back end holds. Its keys have an underscore wherever the game's have a dot. A read
/// before loading is reported as an error and gives the default.
class BackendRemoteConfigProvider : public IRemoteConfigProvider {
public:
    void LoadData(const std::string& data) override;
    bool HasKey(const std::string& key) const override { return Find(key) != nullptr; }
    std::string GetString(const std::string& key, const std::string& defaultValue) const override;
    bool GetBool(const std::string& key, bool defaultValue) const override;
    int GetInt(const std::string& key, int defaultValue) const override;
    float GetFloat(const std::string& key, float defaultValue) const override;
    std::string DumpData() const override;

private:
    const RemoteValue* Find(const std::string& key) const;

    Inject<RemoteConfigSdk> _sdk;
    bool _isLoaded = false;
    mutable std::unordered_map<std::string, std::string> _backendKeys;
};

} // namespace TansyBrook
