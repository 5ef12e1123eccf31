/*
 * Builds the tiles that show pictures in lists and registers the members that bindings can reach
 * by name. A tile copies most of its values from the picture once, in the constructor, and
 * afterwards follows only the picture's buffs, through a subscription that lasts until Dispose.
 * Marking a tile viewed writes back to the shared picture and its progress file. ClearTiles
 * disposes the tiles before it empties their list.
 */
#include "catalogue/pictures/level_item.h"

#include "catalogue/collections/levels_collection_controller.h"
#include "catalogue/formats/dynamic_texture.h"
#include "core/time/time_provider.h"
#include "defs/catalogue/levels_collection_def.h"
#include "engine/render/texture.h"
#include "model/rewards/resource_rewards.h"
#include "model/rewards/reward_def_utils.h"
#include "runtime/types/describe.h"

namespace TansyBrook {

namespace {

int StarsOf(const LevelDef& def) {
    const Ref<RewardDef> stars = FindResourceReward(RewardDefUtils::Unpack(def.Reward), ResourceType::Star);
    return stars ? stars->Amount() : 0;
}

} // namespace

DESCRIBE(LevelItem, Context) {
    PROPERTY(LevelData);
    PROPERTY(Id);
    PROPERTY(ColoringProgress);
    PROPERTY(StarsAmount);
    PROPERTY(IsFinished);
    PROPERTY(InProgress);
    PROPERTY(IsNew);
    PROPERTY(IsPremium);
    PROPERTY(IsLocked);
    PROPERTY(IsPremiumLocked);
    PROPERTY(SizeTag);
    PROPERTY(Rarity);
    PROPERTY(InColoringProcess);
    PROPERTY(ShowFullStar);
    PROPERTY(ShowEmptyStar);
    PROPERTY(IsViewedProperty);
    PROPERTY(IsHiddenProperty);
    PROPERTY(IsBuffedProperty);
    PROPERTY(IsSelectedProperty);
    PROPERTY(IsSelectedLevelProperty);
    PROPERTY(HasPremiumShinyProperty);
    PROPERTY(PlayNewAnimationProperty);
    PROPERTY(PlayShowAnimationProperty);
    // Texture and DrawingTexture throw for a damaged picture, so TryInitialize goes first and the
    // template gets null instead.
    COMPUTED("ColoringOriginalTexture", self.LevelData->TryInitialize() ? self.LevelData->Texture() : nullptr);
    COMPUTED("ColoringDrawingTexture", self.LevelData->TryInitialize() ? self.LevelData->DrawingTexture() : nullptr);
    COMMAND(OnClick);
}

// InProgress goes by the state alone, while LevelData::InProgress also wants Progress above 0, so
// the two can differ for one picture.
LevelItem::LevelItem(Ref<TansyBrook::LevelData> level, bool isViewed, std::string sizeTag, bool isHidden,
                     ClickCallback onClick)
    : LevelData(level),
      ColoringProgress(level->ProgressPercents()),
      StarsAmount(StarsOf(*level->Def)),
      IsFinished(level->IsFinished()),
      InProgress(level->ProgressState == ProgressStateType::InProgress),
      IsNew(level->ProgressState == ProgressStateType::New),
      IsPremium(level->IsPremium),
      IsLocked(level->IsLocked()),
      IsPremiumLocked(level->IsPremiumLocked),
      SizeTag(std::move(sizeTag)),
      Rarity(level->Def->Rarity),
      _clickCallback(std::move(onClick)) {
    // This can write the progress file, as MarkViewed clears and saves an end time that is still
    // set on the picture.
    if (isViewed)
        MarkViewed();
    SetIsHidden(isHidden);
    IsSelectedLevelProperty->SetValue(level->IsSelectedLevel);
    level->Buffs().OnChange.Subscribe(this, &LevelItem::UpdateIsBuffed);
    UpdateIsBuffed();
}

void LevelItem::Dispose() {
    LevelData->Buffs().OnChange.UnsubscribeAll(this);
}

const std::string& LevelItem::Id() const {
    return LevelData->Def->Id;
}

void LevelItem::MarkViewed() {
    // The exchange clears the end time and gives the old one, so the file is saved only when there
    // was one to clear.
    if (!IsViewed() && std::exchange(LevelData->NewStatusEndTime, 0) != 0)
        LevelData->SaveToDisk();
    IsViewedProperty->SetValue(true);
}

void LevelItem::OnClick() {
    // Comes first so that the callback already finds the tile viewed.
    MarkViewed();
    _clickCallback(this);
}

void LevelItem::UpdateIsBuffed() {
    IsBuffedProperty->SetValue(LevelData->Buffs().Count() > 0);
}

void ClearTiles(Collection<LevelItem>& tiles) {
    for (const Ref<LevelItem>& tile : tiles)
        tile->Dispose();
    tiles.Clear();
}

Ref<LevelItem> LevelItemFactory::Create(const Ref<LevelData>& level, LevelItem::ClickCallback onClick) const {
    const Ref<LevelsSizesDef> size = _collections->GetLevelSizeDef(level);
    // With a NewStatusEndTime of 100, an unfinished picture is new at 99 and counts as viewed at
    // 100. An end time of 0 means viewed at once.
    const bool isViewed = level->IsFinished() || !level->IsMarkedNew(_time->GetUtcTime());
    return New<LevelItem>(level, isViewed, size ? size->SizeTag : "", false, std::move(onClick));
}

Ref<LevelItem> LevelItemFactory::CreateHidden(const Ref<LevelData>& level, LevelItem::ClickCallback onClick) const {
    const Ref<LevelItem> tile = Create(level, std::move(onClick));
    tile->SetIsHidden(true);
    return tile;
}

} // namespace TansyBrook
