#pragma once

#include <optional>
#include <string>

#include "core/queues/async_initialization_task.h"
#include "defs/countries/country_tiers_def.h"
#include "runtime/types/inject.h"

namespace Engine {
class StoredSettings;
}

namespace TansyBrook {

class CrashReportsSdk;
class GameDef;
class ICountryResolver;

/// The player's country, found once a start, and its tier in the definitions.
class ICountryTierProvider : public virtual Object {
public:
    /// Never fails: an error is logged, and the country stays unknown.
    virtual Task<> Initialize() = 0;
    /// None when the country is unknown or has no entry.
    virtual std::optional<CountryTierDef> TryGetTier() const = 0;
    /// The entry, or else the default tier.
    virtual CountryTierDef TierOrDefault() const = 0;
    virtual std::optional<std::string> TryGetCode() const = 0;
};

/// Lets a tester play from another country. The replacement lasts from run to run.
class ICheatableCountryTierProvider : public ICountryTierProvider {
public:
    virtual bool IsReplaced() const = 0;
    virtual void ReplaceCountry(const std::string& code) = 0;
    virtual void ClearCountryReplacement() = 0;
};

class CountryTierProvider final : public ICheatableCountryTierProvider {
public:
    Task<> Initialize() override;
    std::optional<CountryTierDef> TryGetTier() const override;
    CountryTierDef TierOrDefault() const override;
    std::optional<std::string> TryGetCode() const override;

    bool IsReplaced() const override;
    void ReplaceCountry(const std::string& code) override;
    void ClearCountryReplacement() override;

private:
    std::string EffectiveCode() const;

    Inject<ICountryResolver> _resolver;
    Inject<GameDef> _defs;
    Inject<StoredSettings> _settings;
    Inject<CrashReportsSdk> _crashReports;
    std::string _country;
};

class InitializeCountryTierProviderTask final : public AsyncInitializationTask {
public:
    Task<> RunAsync(Any, ProgressCallback) override { return _provider->Initialize(); }

private:
    Inject<ICountryTierProvider> _provider;
};

void InstallCountryTiers(Container& container);

} // namespace TansyBrook
