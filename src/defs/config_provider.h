#pragma once

#include <optional>
#include <string>
#include <vector>

#include "runtime/data/json.h"
#include "runtime/tasks/task.h"

namespace TansyBrook {

/// The JSON for one member of GameDef.
struct ConfigFile {
    std::string Member;
    /// Where it came from, for error messages.
    std::string Path;
    Json Value;
};

/// The source of the definitions.
class IConfigProvider : public virtual Object {
public:
    /// Empty before loading and after unloading.
    virtual const std::vector<ConfigFile>& Config() const = 0;
    virtual Task<> LoadAsync() = 0;
    virtual Task<> UnloadAsync() = 0;
};

/// Takes every JSON file in some folders of the content, each for the member that it is named after.
class ResourcesConfigProvider : public IConfigProvider {
public:
    explicit ResourcesConfigProvider(std::vector<std::string> directories) : _directories(std::move(directories)) {}

    const std::vector<ConfigFile>& Config() const override { return _config; }
    /// Fails for a malformed file, for two files of one name, and after unloading.
    Task<> LoadAsync() override;
    Task<> UnloadAsync() override;
    void Dispose() override;

private:
    std::optional<std::vector<std::string>> _directories;
    std::vector<ConfigFile> _config;
};

} // namespace TansyBrook
