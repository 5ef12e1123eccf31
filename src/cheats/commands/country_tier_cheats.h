#pragma once

#include <string>
#include <vector>

#include "core/cheats/cheat.h"
#include "core/cheats/cheat_list.h"
#include "runtime/types/inject.h"

namespace TansyBrook {

class ICheatableCountryTierProvider;
class IWindowsService;

/// Adds the country's commands to the menu. The country they set stays over restarts, until it is reset.
void AddCountryTierCheats(CheatList& list);

/// A command on the player's country; the codes in names are those at the menu's making.
class CountryTierCheat : public ICheat {
public:
    const std::vector<std::string>& Tags() const override { return _tags; }

protected:
    /// The report of the lookup of the country in force, in the message window of the menu.
    void ShowTier(const std::string& format) const;

    Inject<ICheatableCountryTierProvider> _provider;
    Inject<IWindowsService> _windows;

private:
    std::vector<std::string> _tags = {"DEV"};
};

class DisplayCurrentCountryTierCheat final : public CountryTierCheat {
public:
    std::string Name() const override { return "Display Country Tier"; }
    void Execute() override;
};

/// Asks for a code of one or two characters, which then stands for the player's country.
class SetCountryCodeCheat final : public CountryTierCheat {
public:
    explicit SetCountryCodeCheat(Ref<ICheatableCountryTierProvider> provider);
    std::string Name() const override { return "Set Country Code (Current: " + _code + ")"; }
    void Execute() override;

private:
    std::string _code;
};

class SwitchCountryTierCheat final : public CountryTierCheat {
public:
    SwitchCountryTierCheat(std::string targetCode, Ref<ICheatableCountryTierProvider> provider);
    std::string Name() const override { return "Switch Country to " + _target + " (Current: " + _code + ")"; }
    void Execute() override;

private:
    std::string _target;
    std::string _code;
};

/// Lets the resolved country count again, and tells which it is. Shown locked while no country is set, when it has
/// nothing to drop.
class ResetCountryTierCheat final : public CountryTierCheat {
public:
    std::string Name() const override { return "Reset country changes"; }
    bool IsLocked() const override;
    void Execute() override;
};

} // namespace TansyBrook
