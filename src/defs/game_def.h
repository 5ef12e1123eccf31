#pragma once

#include <vector>

#include "painting/buffs/painting_buff_def.h"
#include "runtime/object.h"

namespace TansyBrook {

struct AbTestsDef;
struct AdContinueDef;
struct AdsDef;
struct BoosterDef;
struct CommonDef;
struct CoreBackgroundDef;
struct CoreMechanicsDef;
struct CountryTiersDef;
struct DayTargetDef;
struct GameplayEnergyDef;
struct GeneratorDef;
struct HeroesDef;
struct LevelDef;
struct LevelsCollectionDef;
struct InAppsDef;
struct LootBoxesDef;
struct NotesDef;
struct PatchesDef;
struct PreloadedBundlesDef;
struct ResourcesDef;
struct RoomDef;
struct SceneDef;
struct ShopDef;
struct TutorialsDef;
struct VariablesDef;
struct VersionInfoCollectionDef;
struct WidgetsDef;

/// The root of the definitions, a single instance. Each member is filled in place from Defs/<member>.json, and is
/// empty, never null, without that file. A feature joins with a line here and a line in the description.
class GameDef : public virtual Object {
public:
    Ref<CommonDef> Common;
    std::vector<Ref<SceneDef>> Scenes;
    std::vector<Ref<RoomDef>> Locations;
    std::vector<Ref<BoosterDef>> Boosters;
    std::vector<PaintingBuffDef> PaintingBuffs;
    Ref<CoreMechanicsDef> CoreMechanics;
    std::vector<Ref<CoreBackgroundDef>> CoreBackgrounds;
    Ref<InAppsDef> InApps;
    Ref<AdsDef> Ads;
    Ref<AdContinueDef> AdContinue;
    Ref<TutorialsDef> Tutorials;
    Ref<HeroesDef> Heroes;
    /// Only carried: the catalogue is made from the painting files.
    std::vector<Ref<LevelDef>> Levels;
    Ref<LevelsCollectionDef> LevelsCollection;
    Ref<LootBoxesDef> LootBoxes;
    Ref<VersionInfoCollectionDef> VersionInfoCollection;
    Ref<NotesDef> Notes;
    Ref<GameplayEnergyDef> GameplayEnergy;
    Ref<ShopDef> Shop;
    Ref<VariablesDef> Variables;
    Ref<ResourcesDef> Resources;
    Ref<GeneratorDef> Generator;
    Ref<GeneratorDef> GameplayEnergyGenerator;
    Ref<PatchesDef> Patches;
    Ref<PreloadedBundlesDef> PreloadedBundles;
    Ref<CountryTiersDef> CountryTiers;
    Ref<AbTestsDef> AbTests;
    std::vector<Ref<DayTargetDef>> DayTargets;
    Ref<WidgetsDef> Widgets;

private:
    void Setup() override;
};

} // namespace TansyBrook
