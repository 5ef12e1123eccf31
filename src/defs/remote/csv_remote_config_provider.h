#pragma once

#include <string>

#include "defs/remote/remote_config.h"
#include "runtime/values/ordered_map.h"

namespace TansyBrook {

/// Takes its values from CSV rows of a key and a value. One that does not read as the type asked for gives the default.
class CsvRemoteConfigProvider : public IRemoteConfigProvider {
public:
    /// Adds to the values it has. Malformed text or a repeated key is logged and ends the reading.
    void LoadData(const std::string& data) override;
    bool HasKey(const std::string& key) const override { return !key.empty() && _remoteData.Contains(key); }
    std::string GetString(const std::string& key, const std::string& defaultValue) const override;
    bool GetBool(const std::string& key, bool defaultValue) const override;
    int GetInt(const std::string& key, int defaultValue) const override;
    float GetFloat(const std::string& key, float defaultValue) const override;
    std::string DumpData() const override;

private:
    OrderedMap<std::string, std::string> _remoteData;
};

} // namespace TansyBrook
