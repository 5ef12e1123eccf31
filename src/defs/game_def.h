/*
 * Declares the object from which the definitions are reached, with a reference for each single
 * record and a vector for each list. Setup creates the referenced records first, and the config
 * files then fill them by member name.
 */
#pragma once

#include <vector>

#include "defs/painting/painting_buff_def.h"
#include "runtime/objects/object.h"

namespace TansyBrook {

// Enough to declare the references below; code that reaches into a record has to include that
// record's own header.
struct AbTestsDef;
struct AdContinueDef;
struct AdventuresDef;
struct AdsDef;
struct CashbackDef;
struct BoosterDef;
struct CommonDef;
struct CoreBackgroundDef;
struct CoreMechanicsDef;
struct DailyBonusesDef;
struct HappyHoursDef;
struct CountryTiersDef;
struct DayTargetDef;
struct EventsDef;
struct GameplayEnergyDef;
struct GeneratorDef;
struct HeroesDef;
struct LevelDef;
struct LevelsCollectionDef;
struct LeaguesDef;
struct InAppsDef;
struct LootBoxesDef;
struct MallDef;
struct NotesDef;
struct PatchesDef;
struct IdfaDef;
struct ItemsDef;
struct PiggyBankDef;
struct RateUsDef;
struct PreloadedBundlesDef;
struct QuestsDef;
struct ResourcesDef;
struct RoomDef;
struct RouletteCollectionDef;
struct ScenariosDef;
struct SceneDef;
struct ShopDef;
struct SubscriptionDef;
struct SlotsDef;
struct TutorialsDef;
struct VariablesDef;
struct VersionInfoCollectionDef;
struct WardrobeDef;
struct WidgetsDef;

/// The root of the definitions, a single instance. Each member is filled in place from Defs/<member>.json, and is
/// empty, never null, without that file. A feature joins with a line here and a line in the description.
class GameDef : public virtual Object {
public:
    Ref<CommonDef> Common;
    // A list starts empty and the reader appends to it. FindById can search it by Id and passes
    // over null entries.
    std::vector<Ref<SceneDef>> Scenes;
    Ref<CoreMechanicsDef> CoreMechanics;
    // Filled from a file named Locations, although its records are RoomDefs.
    std::vector<Ref<RoomDef>> Locations;
    std::vector<Ref<BoosterDef>> Boosters;
    Ref<InAppsDef> InApps;
    Ref<AdsDef> Ads;
    Ref<TutorialsDef> Tutorials;
    Ref<HeroesDef> Heroes;
    Ref<ShopDef> Shop;
    Ref<SlotsDef> Slots;
    Ref<VariablesDef> Variables;
    Ref<ResourcesDef> Resources;
    Ref<GeneratorDef> Generator;
    // Takes a file of its own, GameplayEnergyGenerator.json, and has only the type in common with
    // Generator.
    Ref<GeneratorDef> GameplayEnergyGenerator;
    Ref<PatchesDef> Patches;
    // The list sits one level down, as PreloadedBundles->PreloadedBundles, so the file holds an
    // object with that member and not a bare array.
    Ref<PreloadedBundlesDef> PreloadedBundles;
    // CountryTierProvider follows this without a null check and so relies on Setup.
    Ref<CountryTiersDef> CountryTiers;
    Ref<AbTestsDef> AbTests;
    /// Only carried: the catalogue is made from the painting files.
    std::vector<Ref<LevelDef>> Levels;
    Ref<LevelsCollectionDef> LevelsCollection;
    Ref<LootBoxesDef> LootBoxes;
    Ref<NotesDef> Notes;
    std::vector<Ref<CoreBackgroundDef>> CoreBackgrounds;
    Ref<AdContinueDef> AdContinue;
    Ref<RateUsDef> RateUs;
    Ref<VersionInfoCollectionDef> VersionInfoCollection;
    // Held by value, unlike the other lists, so an entry cannot be null, and the header of
    // PaintingBuffDef is included above.
    std::vector<PaintingBuffDef> PaintingBuffs;
    std::vector<Ref<DayTargetDef>> DayTargets;
    Ref<WidgetsDef> Widgets;
    Ref<GameplayEnergyDef> GameplayEnergy;
    Ref<PiggyBankDef> PiggyBank;
    Ref<RouletteCollectionDef> RouletteCollection;
    Ref<CashbackDef> Cashback;
    Ref<EventsDef> Events;
    Ref<SubscriptionDef> Subscription;
    Ref<QuestsDef> Quests;
    Ref<ScenariosDef> Scenarios;
    Ref<MallDef> Mall;
    Ref<WardrobeDef> Wardrobe;
    Ref<DailyBonusesDef> DailyBonuses;
    /// Tried in this order.
    std::vector<Ref<HappyHoursDef>> HappyHours;
    Ref<IdfaDef> Idfa;
    Ref<AdventuresDef> Adventures;
    Ref<ItemsDef> Items;
    Ref<LeaguesDef> Leagues;

private:
    // Works from the type description, so a new Ref member without its FIELD line stays null.
    void Setup() override;
};

} // namespace TansyBrook
