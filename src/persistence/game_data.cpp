/*
 * Treats the many parts of the game's model alike through one ordered table. Each entry wraps a
 * data class in small functions that bind, initialise, save and read it, and GameData's methods
 * walk the table and call the ones an entry has. Install must come first, since the other steps
 * resolve the parts from the container. Restoring takes two passes, so a document that cannot be
 * read is found out before a part has changed.
 */
#include "persistence/game_data.h"

#include <functional>
#include <vector>

#include "catalogue/bundles/preloaded_bundles.h"
#include "catalogue/collections/levels_collection_data.h"
#include "catalogue/pictures/levels_data.h"
#include "catalogue/pictures/lobby_data.h"
#include "defs/ab_tests/ab_tests_data.h"
#include "model/ad_continue/ad_continue_data.h"
#include "model/ads/ads_data.h"
#include "model/adventures/adventures_data.h"
#include "model/adventures/items_data.h"
#include "model/boosters/boosters_data.h"
#include "model/cashback/cashback_data.h"
#include "model/daily_bonus/daily_bonuses_data.h"
#include "model/gameplay_energy/gameplay_energy_data.h"
#include "model/generators/generator_data.h"
#include "model/happy_hours/happy_hours_data.h"
#include "model/heroes/heroes_data.h"
#include "model/heroes/wardrobe_data.h"
#include "model/idfa/idfa_data.h"
#include "model/leagues/leagues_data.h"
#include "model/level/win_loose_streak_data.h"
#include "model/liveops/events_data.h"
#include "model/liveops/subscription_data.h"
#include "model/loot_boxes/loot_boxes_data.h"
#include "model/mall/mall_data.h"
#include "model/painting/core_backgrounds_data.h"
#include "model/painting/core_mechanics_data.h"
#include "model/piggy_bank/piggy_bank_data.h"
#include "model/player/in_apps_data.h"
#include "model/player/player_analytics_data.h"
#include "model/player/player_data.h"
#include "model/player/settings_data.h"
#include "model/quests/quests_data.h"
#include "model/quests/scenarios_data.h"
#include "model/quests/tutorials_data.h"
#include "model/rate_us/rate_us_data.h"
#include "model/remote_push/remote_push_data.h"
#include "model/resources/resources_data.h"
#include "model/rooms/slots_data.h"
#include "model/rooms/story_state_data.h"
#include "model/roulettes/roulette_data.h"
#include "model/scenes/locations_data.h"
#include "model/scenes/scenes_data.h"
#include "model/variables/variables_data.h"
#include "runtime/types/container.h"
#include "runtime/types/describe.h"

namespace TansyBrook {
namespace {

/// What the root does with one part. Steps that the part does not take are empty.
struct Part {
    // The part's key in the saved document; empty for a part that is not saved.
    std::string_view Member;
    // The one step that must be set: Install calls it without a test.
    std::function<void(Container&)> Bind;
    std::function<void(Container&)> Initialize;
    // Also marks the part as saved: SavedParts goes by whether this is set.
    std::function<Json(Container&)> Save;
    /// Reads the part's record and gives the step that restores it.
    std::function<std::function<void()>(Container&, const GameSave&)> Read;
};

// Declared only to be used inside decltype, so it needs no body. It deduces the record's type from
// the signature of Restore and strips const and the reference: a Restore(const R&) gives R.
template <class Data, class Record>
std::remove_cvref_t<Record> RecordTakenBy(void (Data::*restore)(Record));

/// A part that is made anew at every start. It is also injected as each of `Interfaces`.
template <class Data, class... Interfaces>
Part Unsaved(void (Data::*initialize)() = nullptr) {
    Part part{.Bind = [](Container& container) { container.Bind<Data>().template As<Interfaces...>(); }};
    // Without an initialiser the step stays empty, and GameData::Initialize passes the part over.
    if (initialize)
        part.Initialize = [initialize](Container& container) { std::invoke(initialize, *container.Resolve<Data>()); };
    return part;
}

/// A part whose `Save()` gives a described record and whose `Restore(record)` takes it back.
template <class Data, class... Interfaces>
Part Saved(std::string_view member, void (Data::*initialize)() = nullptr) {
    // A saved part is an unsaved one with three more members set, so binding and initialising work
    // the same for both.
    Part part = Unsaved<Data, Interfaces...>(initialize);
    part.Member = member;
    // The part is resolved when the step runs, not when the table is built, because the table
    // exists before there is a container to ask.
    part.Save = [](Container& container) { return ToJson(container.Resolve<Data>()->Save()); };
    part.Read = [member](Container& container, const GameSave& save) {
        using Record = decltype(RecordTakenBy(&Data::Restore));
        // The record is converted here, while the closure is being made; calling the closure only
        // hands it over. The closure owns the record and so does not depend on the save.
        return [data = container.Resolve<Data>(), record = save.Get<Record>(member)] { data->Restore(record); };
    };
    return part;
}

/// In the order of the saved document, which is also the order of initialising and restoring. Rooms must come before
/// the scenes that look them up.
const std::vector<Part>& Parts() {
    // Built once, on the first call. The names are keys in players' saves, so a renamed one would
    // no longer find its record. A new part needs a place after whatever its initialising or
    // restoring looks up.
    static const std::vector<Part> parts = {
        Saved<PlayerData>("Player"),
        Saved<SettingsData>("Settings"),
        Saved<InAppsData>("InApps"),
        Saved<AdsData>("Ads"),
        Saved<RemotePushData>("RemotePush"),
        Saved<QuestsData>("Quests"),
        Saved<EventsData>("Events"),
        Saved<VariablesData>("Variables"),
        Saved<HeroesData>("Heroes"),
        Saved<LocationsData>("Locations", &LocationsData::Initialize),
        Saved<LobbyData>("Lobby"),
        Saved<ResourcesData>("Resources"),
        Saved<GeneratorData>("EnergyGenerator"),
        Saved<DailyBonusesData>("DailyBonuses"),
        Saved<BoostersData>("Boosters", &BoostersData::Initialize),
        Saved<CoreMechanicsData>("CoreMechanics", &CoreMechanicsData::Initialize),
        Saved<SubscriptionData>("Subscription"),
        Saved<TutorialsData>("Tutorials"),
        Saved<ScenariosData>("Scenarios"),
        Saved<SlotsData>("Slots", &SlotsData::Initialize),
        Unsaved<PreloadedBundlesData>(),
        Saved<AbTestsData>("AbTestsData"),
        Saved<IdfaData>("IdfaData"),
        Saved<LevelsCollectionData>("LevelsCollection", &LevelsCollectionData::Initialize),
        Unsaved<LevelsData>(),
        Saved<LootBoxesData>("LootBoxes", &LootBoxesData::Initialize),
        Saved<HappyHoursData>("HappyHours", &HappyHoursData::Initialize),
        Saved<LeaguesData>("Leagues", &LeaguesData::Initialize),
        Saved<RateUsData>("RateUs"),
        Saved<ScenesData, IScenesData>("Scenes", &ScenesData::Initialize),
        Saved<CoreBackgroundsData>("CoreBackgrounds", &CoreBackgroundsData::Initialize),
        Saved<StoryStateData>("StoryState"),
        Saved<PiggyBankData>("PiggyBank", &PiggyBankData::Initialize),
        Saved<CashbackData>("Cashback", &CashbackData::Initialize),
        Saved<RouletteCollectionData>("Roulettes", &RouletteCollectionData::Initialize),
        Saved<MallData>("Mall"),
        Saved<WardrobeData>("Wardrobe"),
        Saved<AdventuresData>("Adventures"),
        Saved<ItemsData, ICheatableItemsData>("Items", &ItemsData::Initialize),
        Saved<PlayerAnalyticsData>("PlayerAnalytics"),
        Saved<WinLooseStreakData>("WinLooseStreak"),
        Saved<AdContinueData>("AdContinueSave"),
        Saved<GameplayEnergyGeneratorData>("GameplayEnergyGenerator"),
        Saved<GameplayEnergyData>("GameplayEnergySave"),
    };
    return parts;
}

} // namespace

DESCRIBE(GameData, Context) {
    PROPERTY(IsInitialized);
}

// Binds the unsaved parts too, as they are injected like the others.
void GameData::Install(Container& container) {
    container.Bind<GameData>();
    for (const Part& part : Parts())
        part.Bind(container);
}

// Leaves out the parts made by Unsaved, such as LevelsData. The views point at string literals and
// stay valid.
std::vector<std::string_view> GameData::SavedParts() {
    std::vector<std::string_view> members;
    for (const Part& part : Parts()) {
        if (part.Save)
            members.push_back(part.Member);
    }
    return members;
}

void GameData::Initialize() {
    for (const Part& part : Parts()) {
        if (part.Initialize)
            part.Initialize(*_container);
    }
    // Set last, so an exception in a part leaves the data marked as not initialised.
    _isInitialized = true;
}

GameSave GameData::Save() const {
    GameSave save{.Version = AppStateVersion};
    for (const Part& part : Parts()) {
        // An unsaved part yields a null Json, the same as a saved part with nothing to store, so
        // one test keeps both out of the document.
        if (Json record = part.Save ? part.Save(*_container) : Json(); !record.IsNull())
            save.Parts.Set(part.Member, std::move(record));
    }
    return save;
}

// `onReadable` runs once the whole document has been converted and before the first part takes its
// record. If a record throws while being read, neither the callback nor a restore runs, and the
// model stays as it was.
void GameData::Restore(const GameSave& save, const std::function<void()>& onReadable) {
    std::vector<std::function<void()>> restores;
    for (const Part& part : Parts()) {
        // Converts the record now and keeps the restoring for later.
        if (part.Read)
            restores.push_back(part.Read(*_container, save));
    }
    if (onReadable)
        onReadable();
    // Runs in the table's order, so a part can rely on those above it being restored.
    for (const auto& restore : restores)
        restore();
}

} // namespace TansyBrook
