/*
 * Lets a developer see, replace and restore the country the game takes the player to be in.
 * AddCountryTierCheats resolves the provider once and hands it to the commands whose labels quote
 * the current code. The commands then change the country through that provider, and most report
 * the outcome in a message window before closing the menu.
 */
#include "cheats/commands/country_tier_cheats.h"

#include <fmt/format.h>

#include "cheats/debug_message_window.h"
#include "core/cheats/cheat_menu.h"
#include "core/logging/log.h"
#include "defs/countries/country_tier_provider.h"
#include "defs/game_def.h"
#include "notices/input_name_window.h"
#include "runtime/text/text.h"
#include "ui/windows/windows_service.h"

namespace TansyBrook {

namespace {

constexpr size_t MaxCodeLength = 2;

} // namespace

void AddCountryTierCheats(CheatList& list) {
    const Ref<ICheatableCountryTierProvider> provider = list.Maker()->Resolve<ICheatableCountryTierProvider>();
    list.Add<DisplayCurrentCountryTierCheat>(CheatSlot::CountryCode);
    list.Add<SetCountryCodeCheat>(CheatSlot::CountryCode, provider);
    for (const char* code : {"GB", "IT", "RU"})
        list.Add<SwitchCountryTierCheat>(CheatSlot::SwitchCountryTier, std::string(code), provider);
    list.Add<ResetCountryTierCheat>(CheatSlot::ResetCountryTier);
}

// The format is parsed at run time, so a bad placeholder shows up only when the command runs.
// Placeholder 0 takes the words "resolved" or "not resolved", 1 the country code and 2 the tier.
// When the lookup finds nothing, the default tier fills 1 and 2.
void CountryTierCheat::ShowTier(const std::string& format) const {
    const std::optional<CountryTierDef> found = _provider->TryGetTier();
    const CountryTierDef tier = found.value_or(_provider->TierOrDefault());
    _windows
        ->GetScreen<DebugMessageWindow>(
            fmt::format(fmt::runtime(format), found ? "resolved" : "not resolved", tier.Code, tier.Tier))
        ->Activate();
}

void DisplayCurrentCountryTierCheat::Execute() {
    ShowTier("Tier {0}. Country: '{1}', Tier: '{2}'");
    CheatMenu::Close();
}

SetCountryCodeCheat::SetCountryCodeCheat(Ref<ICheatableCountryTierProvider> provider)
    : _code(provider->TryGetCode().value_or("")) {}

void SetCountryCodeCheat::Execute() {
    const Ref<ICheatableCountryTierProvider> provider = _provider.Get();
    // Bound to the provider, which outlives the menu and its commands.
    const auto submit = [provider](std::string code) {
        // Counted in characters, not bytes: a code of two letters outside ASCII stands too.
        if (code.empty() || Utf16Length(code) > MaxCodeLength) {
            // A refused code leaves the country in force as it was: "GB" has length 2 and passes,
            // "GBR" has 3 and ends here.
            Log::Error("Incorrect country code.");
            return;
        }
        provider->ReplaceCountry(code);
    };
    _windows
        ->GetScreen<InputNameWindow>("ui.inputname.title.country", Callback<void(std::string)>(provider, submit), true,
                                     _code)
        ->Activate();
    CheatMenu::Close();
}

SwitchCountryTierCheat::SwitchCountryTierCheat(std::string targetCode, Ref<ICheatableCountryTierProvider> provider)
    : _target(std::move(targetCode)), _code(provider->TryGetCode().value_or("")) {}

void SwitchCountryTierCheat::Execute() {
    // Replaced before the report, so that ShowTier looks up the new country and not the old one.
    _provider->ReplaceCountry(_target);
    ShowTier("Tier {0}. Country: '{1}', Tier: '{2}'");
    CheatMenu::Close();
}

bool ResetCountryTierCheat::IsLocked() const {
    return !_provider->IsReplaced();
}

void ResetCountryTierCheat::Execute() {
    // The replacement must go first, or the tier read next would still be that of the replaced
    // country.
    _provider->ClearCountryReplacement();
    const CountryTierDef tier = _provider->TierOrDefault();
    _windows
        ->GetScreen<DebugMessageWindow>(
            fmt::format("Country restored. Country: '{}', Tier: '{}'", tier.Code, tier.Tier))
        ->Activate();
    CheatMenu::Close();
}

} // namespace TansyBrook
