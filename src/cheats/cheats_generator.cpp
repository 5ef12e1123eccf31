#include "cheats/cheats_generator.h"

#include <algorithm>

#include "adventures/adventure_cheats.h"
#include "adventures/fog/fog_cheats.h"
#include "cheats/commands/country_tier_cheats.h"
#include "cheats/commands/general_cheats.h"
#include "cheats/commands/level_cheats.h"
#include "cheats/commands/notification_cheats.h"
#include "cheats/commands/resource_cheats.h"
#include "cheats/commands/saved_state_cheats.h"
#include "cheats/commands/state_cheats.h"
#include "cheats/commands/time_cheats.h"
#include "core/cheats/cheat_list.h"
#include "core/logging/log.h"
#include "defs/ab_tests/ab_tests_cheats.h"
#include "features/cashback/cashback_cheats.h"
#include "features/changelog/changelog_cheats.h"
#include "features/daily_bonus/daily_bonus_cheats.h"
#include "features/happy_hours/happy_hours_cheats.h"
#include "features/loot_boxes/loot_box_cheats.h"
#include "features/piggy_bank/piggy_bank_cheats.h"
#include "features/rate_us/rate_us_cheats.h"
#include "features/roulettes/roulette_cheats.h"
#include "heroes/hero_cheats.h"
#include "leagues/leagues_cheats.h"
#include "level/ad_continue/ad_continue_cheats.h"
#include "level/gameplay_energy/gameplay_energy_cheats.h"
#include "liveops/offers/offer_cheats.h"
#include "liveops/subscription/subscription_cheats.h"
#include "monetisation/ads/ads_cheats.h"
#include "notices/input_name_cheats.h"
#include "painting/effects/painting_feel_cheats.h"
#include "painting/heat/heat_progress_cheats.h"
#include "painting/mechanics/core_mechanic_config_cheat.h"
#include "painting/mechanics/forced_core_mechanics_cheat.h"
#include "painting/view/long_tap_cheats.h"
#include "quests/tutorial/tutorial_cheats.h"
#include "rooms/story/story_cheats.h"
#include "rooms/world/world_cheats.h"
#include "runtime/text/text.h"
#include "services/haptics/haptics_cheats.h"
#include "services/stability/stability_cheats.h"
#include "tracking/identity_cheats.h"
#include "ui/images/addressable_image_cheats.h"
#include "ui/messages/message_window_cheats.h"

namespace TansyBrook {

namespace {

/// Each feature's part of the menu. The slots decide the order (core/cheats/cheat_list.h), not this list.
constexpr CheatRegistration Registrations[] = {
    &AddGeneralCheats,
    &AddForcedCoreMechanicsCheats,
    &AddResourceCheats,       // resources, energy and boosters
    &AddLootBoxCheats,        // the free pictures' box
    &AddGameplayEnergyCheats, // gameplay energy, the picture its roulette offers, and the test notifications
    &AddTimeCheats,           // the game clock's shift and the engine's time scale
    &AddLevelCheats,          // pictures and albums
    &AddTutorialCheats,       // the tutorial
    &AddAdsCheats,
    &AddInputNameCheats,
    &AddStabilityCheats,
    &AddIdentityCheats,
    &AddWorldCheats,
    &AddFogCheats,
    &AddRouletteCheats,
    &AddAbTestsCheats,
    &AddLongTapCheats,
    &AddCoreMechanicConfigCheats,
    &AddPaintingFeelCheats,
    &AddHeatProgressCheats,
    &AddDailyBonusCheats,
    &AddPiggyBankCheats,
    &AddHappyHoursCheats,
    &AddCashbackCheats,
    &AddAdContinueCheats,
    &AddOfferCheats,
    &AddSubscriptionCheats,
    &AddNotificationCheats,
    &AddCountryTierCheats,
    &AddRateUsCheats,
    &AddLeaguesCheats,
    &AddAdventureCheats,
    &AddStoryCheats,         // the story's lock
    &AddHeroCheats,          // the heroes' items and the wardrobe
    &AddMessageWindowCheats, // the message window's banners
    &AddHapticsCheats,       // the vibration presets and their frequency limit
    &AddSavedStateCheats,    // wiping the saved game, and the prepared states
    &AddStateReportCheats,   // the saved state, the pictures' origins and the bundles, in the message window
    &AddAddressableImageCheats,
    &AddChangelogCheats,
};

} // namespace

void CheatsGenerator::Setup() {
    CheatList list(_container.Get());
    for (const CheatRegistration registration : Registrations) {
        // A registration that fails leaves out what it had not added yet; the rest of the menu still opens.
        try {
            registration(list);
        } catch (const std::exception& error) {
            Log::Warning("[Cheats] A part of the menu was left out: " + Log::Describe(error));
        }
    }
    _cheats = list.InMenuOrder();
}

std::vector<Ref<ICheat>> CheatsGenerator::GetCheats(const std::vector<std::string>& tags) const {
    if (tags.empty())
        return _cheats;
    std::vector<Ref<ICheat>> found;
    for (const Ref<ICheat>& cheat : _cheats) {
        const std::vector<std::string>& own = cheat->Tags();
        if (std::ranges::any_of(tags, [&](const std::string& tag) { return std::ranges::find(own, tag) != own.end(); }))
            found.push_back(cheat);
    }
    return found;
}

std::vector<std::string> CheatsGenerator::GetTags() const {
    std::vector<std::string> tags;
    for (const Ref<ICheat>& cheat : _cheats) {
        for (const std::string& tag : cheat->Tags()) {
            if (std::ranges::find(tags, tag) == tags.end())
                tags.push_back(tag);
        }
    }
    return tags;
}

std::vector<Ref<ICheat>> CheatsGenerator::EnumerateCheats(const Pattern& pattern) const {
    std::vector<Ref<ICheat>> found;
    for (const Ref<ICheat>& cheat : _cheats) {
        const std::string name = cheat->Name();
        if (pattern.IsMatch(name) || pattern.IsMatch(ToLower(name)))
            found.push_back(cheat);
    }
    return found;
}

} // namespace TansyBrook
