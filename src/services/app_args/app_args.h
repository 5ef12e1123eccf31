#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <unordered_map>

#include "runtime/objects/object.h"

namespace TansyBrook {

/// A source of developer options. Their names begin with "--".
class IAppArgsProvider : public virtual Object {
public:
    virtual std::optional<std::string> Get(const std::string& name) const = 0;
};

/// The developer options of this run. Until a provider is set there are none.
namespace AppArgs {
void SetProvider(Ref<IAppArgsProvider> provider);
std::optional<std::string> Get(const std::string& name);
/// True only for the word "true", in any letter case.
bool GetBool(const std::string& name);
} // namespace AppArgs

/// Reads a file of names, each followed by one white-space character and its value. A missing file holds none, a name
/// at the very end is ignored, and of a repeated name the last value counts.
class FileAppArgsProvider final : public IAppArgsProvider {
public:
    explicit FileAppArgsProvider(const std::filesystem::path& path);
    std::optional<std::string> Get(const std::string& name) const override;

private:
    std::unordered_map<std::string, std::string> _args;
};

/// Hides all of another provider's options unless its "--password" has this MD5.
class SecuredAppArgsProvider final : public IAppArgsProvider {
public:
    SecuredAppArgsProvider(std::string_view passwordHash, Ref<IAppArgsProvider> provider);
    std::optional<std::string> Get(const std::string& name) const override;

private:
    Ref<IAppArgsProvider> _provider;
    bool _isLocked;
};

} // namespace TansyBrook
