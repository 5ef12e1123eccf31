#pragma once

#include <string>

#include "defs/remote/remote_config.h"

namespace TansyBrook {

/// Has no values, and answers zero, false or empty whatever the default.
class MockRemoteConfigProvider : public IRemoteConfigProvider {
public:
    void LoadData(const std::string&) override {}
    bool HasKey(const std::string&) const override { return false; }
    std::string GetString(const std::string&, const std::string&) const override { return {}; }
    bool GetBool(const std::string&, bool) const override { return false; }
    int GetInt(const std::string&, int) const override { return 0; }
    float GetFloat(const std::string&, float) const override { return 0; }
    std::string DumpData() const override { return {}; }
};

/// Gives two sample rows for the CSV provider.
class DebugRemoteConfigLoader : public IRemoteConfigLoader {
public:
    Task<std::string> LoadAsync() override { co_return "AskIdfa, true\nTestData, 1.32"; }
};

} // namespace TansyBrook
