/*
 * Gathers the common parameters of analytics events: a snapshot of the device, the current
 * picture, progress, balances and the player. GetParameters appends to the caller's list through
 * one helper for each topic, and the helpers only read game state. Picture values come from the
 * key values that the analytics tracker stores, while the rest is read live from the models. Some
 * parameters depend on the energy test or on data that may be absent, so the set of keys is not
 * the same for every player.
 */
#include "tracking/base_parameters.h"

#include "analytics/multiple_analytics_service.h"
#include "catalogue/collections/levels_collection_data.h"
#include "defs/ab_tests/ab_tests_data.h"
#include "defs/adventures/adventures_def.h"
#include "engine/host/system_info.h"
#include "model/ads/ads_data.h"
#include "model/adventures/adventures_data.h"
#include "model/boosters/boosters_data.h"
#include "model/gameplay_energy/gameplay_energy_data.h"
#include "model/liveops/subscription_data.h"
#include "model/painting/heat_progress_data.h"
#include "model/player/in_apps_data.h"
#include "model/player/player_analytics_data.h"
#include "model/player/player_controller.h"
#include "model/player/player_data.h"
#include "model/quests/quests_data.h"
#include "model/quests/tutorials_data.h"
#include "model/resources/resources_data.h"
#include "persistence/game_state_controller.h"
#include "services/sessions/session_watcher.h"
#include "tracking/player_key_values.h"

namespace TansyBrook {
namespace {

void AddDevice(EventParameters& parameters) {
    // An empty value goes out as "unknown", which is how the helpers below report what they could
    // not find.
    const auto add = [&](const char* key, const std::string& value) {
        parameters.push_back(EventParameter::Optional(key, value, "unknown"));
    };
    // Zero or less counts as not known and becomes an empty string: 2048 gives "2048 MB", and 0
    // ends up as "unknown".
    const auto megabytes = [](int amount) { return amount > 0 ? std::to_string(amount) + " MB" : ""; };
    // Read once, so that the allocated and reserved figures belong to the same moment.
    const SystemInfo::MemoryUse memory = SystemInfo::Memory();
    add("device_name", SystemInfo::DeviceModel());
    add("device_os_name", "Android");
    add("device_os_version", SystemInfo::OperatingSystem());
    // Reports expect every key, so those that this platform cannot answer go out as unknown.
    add("device_gpu", "");
    add("device_cpu", SystemInfo::ProcessorType());
    add("device_storage_available", megabytes(SystemInfo::FreeStorageMegabytes()));
    add("device_total_ram", megabytes(SystemInfo::TotalMemoryMegabytes()));
    add("device_total_gpu_ram", "");
    add("device_memory_total_allocated", megabytes(memory.ResidentMegabytes));
    add("device_memory_total_reserved", megabytes(memory.ReservedMegabytes));
    add("device_memory_mono_used", "");
    add("device_memory_mono_heap", "");
}

} // namespace

// Appends and never clears, so parameters already in the list stay in front. Calling it twice on
// one list would repeat every key.
void BasicAnalyticsBaseParametersProvider::GetParameters(EventParameters& parameters) {
    parameters.emplace_back("event_id", _sentEvents->GetSentEventsCountSinceAppStart());
    // True just while a tutorial is being played, not for a player who has finished some.
    parameters.emplace_back("is_tutor", _tutorials->PlayingTutorial != nullptr);
    AddLevels(parameters);
    AddPictures(parameters);
    AddDevice(parameters);
    parameters.push_back(
        EventParameter::Optional("app_version_install", _player->FirstLaunchVersion.ToString(), "unknown"));
    AddQuests(parameters);
    AddAdventures(parameters);
    AddBalances(parameters);
    AddPlayer(parameters);
}

void BasicAnalyticsBaseParametersProvider::AddLevels(EventParameters& parameters) const {
    using namespace PlayerKeyValues;
    // The key serves both as the name in the store and as the name of the parameter, so renaming
    // one of these constants changes what reports receive and also loses sight of values stored
    // under the old name.
    const auto add = [&](const char* key, const char* fallback = NoPicture) {
        parameters.emplace_back(key, _analyticsData->GetKeyValue(key, fallback));
    };
    // Before the first picture nothing has been stored, and the player is in the menus; "True"
    // matches what is written when a picture ends.
    add(IsMeta, "True");
    // Read as text, the number of saves included, because these keys hold NoPicture between
    // pictures.
    for (const char* key : {CurrentLevelName, CurrentLevelSize, CurrentLevelIsSaved, CurrentLevelSavedTimes})
        add(key);
    // The rarity is stored only in the energy test, so it is left out otherwise instead of being
    // sent as NoPicture.
    if (AbTestsData::ENERGY())
        add(CurrentLevelRarity);
    add(LastLevelName);
    // These two are running numbers kept as integers, and unlike the keys above they keep their
    // values between pictures.
    for (const char* key : {LevelsCompleted, BalanceSavedPictures})
        parameters.emplace_back(key, _analyticsData->GetIntKeyValue(key));
}

void BasicAnalyticsBaseParametersProvider::AddPictures(EventParameters& parameters) const {
    const Ref<LevelsCollectionSetData> gallery = _collections->TryGetDefaultCollection();
    // The two branches use different names: "balance_pictures_my_gallery" is the size of the whole
    // collection, while "balance_pictures" counts only its current levels. The two figures should
    // not be compared across the groups.
    if (AbTestsData::ENERGY()) {
        parameters.emplace_back("balance_locked_pictures_views", _gameplayEnergy->TotalLevelViews);
        parameters.emplace_back("balance_energy_picture", _resources->GameplayEnergy()->Amount());
        parameters.emplace_back("is_energy_picture_infinity", _resources->GameplayEnergy()->IsInfinite());
        // Without a default collection the parameter is missing altogether, which differs from a
        // gallery with 0 pictures.
        if (gallery)
            parameters.emplace_back("balance_pictures_my_gallery", gallery->CollectionSize());
    } else {
        parameters.emplace_back("balance_locked_pictures", _collections->Stats.Incomplete.Locked);
        if (gallery)
            parameters.emplace_back("balance_pictures", gallery->CurrentLevels->Count());
    }
}

void BasicAnalyticsBaseParametersProvider::AddQuests(EventParameters& parameters) const {
    const SortedHashSet<std::string>& completed = _quests->CompletedQuests;
    parameters.emplace_back("quests_completed_meta_main", completed.Count());
    parameters.push_back(
        EventParameter::Optional("last_quest_meta_main", completed.Count() > 0 ? completed.Items().back() : ""));
}

void BasicAnalyticsBaseParametersProvider::AddAdventures(EventParameters& parameters) const {
    const Ref<AdventureData> current = _adventures->CurrentAdventure();
    const std::vector<std::string>& completed = _adventures->CompletedAdventures.Items();
    // The adventure in progress wins, then the last entry of the completed ones, then an empty
    // string for a player who has had neither.
    std::string last = current ? current->Def->Id : std::string();
    if (last.empty() && !completed.empty())
        last = completed.back();
    parameters.push_back(EventParameter::Optional("last_adventure", last));
    // Counts the quests of the current adventure alone: with two of five completed it is 2.
    // Between adventures it is 0, although "last_adventure" may still name a completed one.
    int questsCompleted = 0;
    if (current) {
        for (const Ref<AdventureQuestData>& quest : *current->Quests)
            questsCompleted += quest->State() == AdventureQuestState::Completed ? 1 : 0;
    }
    parameters.emplace_back("quests_completed_adventure", questsCompleted);
    parameters.push_back(EventParameter::Optional("last_quest_adventure", _adventures->LastCompletedQuest));
}

// Amounts as they stand when the event is built, so something spent just before the event is
// already taken off.
void BasicAnalyticsBaseParametersProvider::AddBalances(EventParameters& parameters) const {
    parameters.emplace_back("balance_gold", _resources->Gold()->Amount());
    parameters.emplace_back("balance_star", _resources->Star()->Amount());
    parameters.emplace_back("balance_pixel_bucks", _resources->PixelBucks()->Amount());
    parameters.emplace_back("balance_brush", _boosters->GetCount(BoosterType::Brush));
    // The search booster goes out under the name "magnifier" here, while the outcome of a level
    // calls it "search_booster"; a report that joins the two has to map the names.
    parameters.emplace_back("balance_magnifier", _boosters->GetCount(BoosterType::Search));
    parameters.emplace_back("balance_energy", _resources->Energy()->Amount());
    parameters.emplace_back("balance_dynamite", _resources->Get(ResourceType::Dynamite)->Amount());
}

void BasicAnalyticsBaseParametersProvider::AddPlayer(EventParameters& parameters) const {
    parameters.emplace_back("session_time", _session->SessionTime());
    parameters.emplace_back("session_id", _session->SessionIndex());
    // Sent under two names from a single read, so the two can't differ within an event.
    const int playTime = _playerController->GetTotalGameDuration();
    parameters.emplace_back("total_playtime", playTime);
    parameters.emplace_back("in_game_time", playTime);
    parameters.emplace_back("ad_views_rewarded", _ads->NumViewedRewardedVideo);
    parameters.emplace_back("ad_views_interstitial", _ads->NumViewedInterstitial);
    parameters.emplace_back("ad_paid_views_rewarded", _ads->NumPaidRewardedVideo);
    parameters.emplace_back("ad_paid_views_interstitial", _ads->NumPaidInterstitial);
    // Any recorded purchase makes the player a payer, whatever its price or age.
    parameters.emplace_back("is_payer", !_inApps->Purchases.empty());
    parameters.emplace_back("is_active_subscriber", _subscription->GetAnalyticsStatus());
    parameters.push_back(EventParameter::Optional("ab_group", _abTests->ABGroups()));
    // An empty id goes out as "none", not as the "unknown" used for the device values.
    parameters.push_back(EventParameter::Optional("cspid", _gameState->GetId(), "none"));
    // Both parameters exist only while the heat mechanic is present; other players' events lack
    // the keys.
    if (const auto heat = _mechanics->Find<HeatProgressMechanicData>()) {
        parameters.push_back(EventParameter::Optional("dynamic_config_balance", heat->DifficultyId));
        parameters.push_back(EventParameter::Optional("abuse_system_triggered_total", heat->AbuseCountTotal));
    }
}

} // namespace TansyBrook
