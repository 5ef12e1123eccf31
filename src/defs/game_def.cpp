/*
 * Describes the root of the definitions and gives it its empty records. Config files are matched
 * with the member names listed here, and Setup walks the same list to create a record behind each
 * reference. A member left out of the description would therefore be neither read nor created.
 */
#include "defs/game_def.h"

#include "defs/ab_tests/ab_tests_def.h"
#include "defs/ad_continue/ad_continue_def.h"
#include "defs/adventures/adventures_def.h"
#include "defs/adventures/items_def.h"
#include "defs/cashback/cashback_def.h"
#include "defs/catalogue/level_def.h"
#include "defs/catalogue/levels_collection_def.h"
#include "defs/catalogue/preloaded_bundles_def.h"
#include "defs/changelog/version_info_def.h"
#include "defs/countries/country_tiers_def.h"
#include "defs/daily_bonus/daily_bonuses_def.h"
#include "defs/gameplay_energy/gameplay_energy_def.h"
#include "defs/happy_hours/happy_hours_def.h"
#include "defs/heroes/wardrobe_def.h"
#include "defs/idfa/idfa_def.h"
#include "defs/leagues/leagues_def.h"
#include "defs/liveops/events_def.h"
#include "defs/liveops/subscription_def.h"
#include "defs/loot_boxes/loot_boxes_def.h"
#include "defs/mall/mall_def.h"
#include "defs/painting/core_background_def.h"
#include "defs/painting/core_mechanic_def.h"
#include "defs/piggy_bank/piggy_bank_def.h"
#include "defs/quests/notes_def.h"
#include "defs/quests/quests_def.h"
#include "defs/quests/scenarios_def.h"
#include "defs/quests/tutorial_def.h"
#include "defs/rate_us/rate_us_def.h"
#include "defs/records/ads_def.h"
#include "defs/records/booster_def.h"
#include "defs/records/common_def.h"
#include "defs/records/day_target_def.h"
#include "defs/records/generator_def.h"
#include "defs/records/heroes_def.h"
#include "defs/records/in_apps_def.h"
#include "defs/records/patches_def.h"
#include "defs/records/resource_def.h"
#include "defs/records/scene_def.h"
#include "defs/records/shop_def.h"
#include "defs/records/variables_def.h"
#include "defs/records/widgets_def.h"
#include "defs/rooms/room_def.h"
#include "defs/rooms/slots_def.h"
#include "defs/roulettes/roulette_def.h"
#include "runtime/types/describe.h"

namespace TansyBrook {

// The letter case of a file's name does not matter, but its spelling does: by default the reader
// skips a member that is not listed here without an error.
DESCRIBE(GameDef) {
    FIELD(Common);
    FIELD(Scenes);
    FIELD(CoreMechanics);
    FIELD(Locations);
    FIELD(Boosters);
    FIELD(InApps);
    FIELD(Ads);
    FIELD(Tutorials);
    FIELD(Heroes);
    FIELD(Shop);
    FIELD(Slots);
    FIELD(Variables);
    FIELD(Resources);
    FIELD(Generator);
    // Has the same type as Generator, but Setup creates a record for each, and the file's name
    // decides which one is filled.
    FIELD(GameplayEnergyGenerator);
    FIELD(Patches);
    FIELD(PreloadedBundles);
    FIELD(CountryTiers);
    FIELD(AbTests);
    FIELD(Levels);
    FIELD(LevelsCollection);
    FIELD(LootBoxes);
    FIELD(Notes);
    FIELD(CoreBackgrounds);
    FIELD(AdContinue);
    FIELD(RateUs);
    FIELD(VersionInfoCollection);
    FIELD(PaintingBuffs);
    FIELD(DayTargets);
    FIELD(Widgets);
    FIELD(GameplayEnergy);
    FIELD(PiggyBank);
    FIELD(RouletteCollection);
    FIELD(Cashback);
    FIELD(Events);
    FIELD(Subscription);
    FIELD(Quests);
    FIELD(Scenarios);
    FIELD(Mall);
    FIELD(Wardrobe);
    FIELD(DailyBonuses);
    FIELD(HappyHours);
    FIELD(Idfa);
    FIELD(Adventures);
    FIELD(Items);
    FIELD(Leagues);
}

// Has to run before the files are read: it sets each reference without looking at what is there,
// so a later run would replace filled records with empty ones.
void GameDef::Setup() {
    const Instance self = Instance::Of(*this);
    for (const Member& member : self.Type->Members) {
        // Common, a Ref<CommonDef>, gets a new CommonDef, while Scenes, a vector, is passed over,
        // since an empty list already stands for a file that is not there.
        if (member.Type->Kind == ValueKind::Reference)
            member.Set(self.Self, Registry::Get().Type(member.Type->Pointee).Create());
    }
}

} // namespace TansyBrook
