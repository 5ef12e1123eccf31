#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/tasks/task.h"
#include "runtime/types/inject.h"

namespace Engine {
class StoredSettings;
}

namespace TansyBrook {

class LocalServer;

class ICountryResolver : public virtual Object {
public:
    /// The player's two-letter country code; empty when none was found.
    virtual Task<std::string> ResolveAsync() = 0;
};

class CountryNotResolvedException : public std::runtime_error {
public:
    CountryNotResolvedException() : std::runtime_error("No country code was found") {}
};

/// Asks a geolocation service, and keeps its first answer for good.
class WebCountryResolver final : public ICountryResolver {
public:
    Task<std::string> ResolveAsync() override;
    /// The "countryCode" of the geolocation service's answer, if it has a text there. Throws a JsonError for an answer
    /// that is no JSON.
    static std::optional<std::string> ReadAnswer(std::string_view body);

private:
    Inject<StoredSettings> _settings;
    Inject<LocalServer> _server;
};

class CurrentRegionCountryResolver final : public ICountryResolver {
public:
    Task<std::string> ResolveAsync() override;
};

/// Gives the first code that any of its resolvers finds, and logs those that find none.
class ProxyCountryResolver final : public ICountryResolver {
public:
    using Resolvers = std::vector<Ref<ICountryResolver>>;

    explicit ProxyCountryResolver(Resolvers resolvers) : _resolvers(std::move(resolvers)) {}
    Task<std::string> ResolveAsync() override;

private:
    Resolvers _resolvers;
};

} // namespace TansyBrook
