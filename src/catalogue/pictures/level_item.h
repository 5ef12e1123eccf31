#pragma once

#include <string>

#include "binding/collection.h"
#include "runtime/types/inject.h"

namespace TansyBrook {

class ILevelsCollectionController;
class ITimeProvider;
class LevelData;

/// The tile of one picture: a snapshot, and a few flags that its owner sets. Owners make a new tile rather than refresh
/// one. The picture is decoded only when a template asks for its textures.
class LevelItem : public Context {
public:
    using ClickCallback = Callback<void(Ref<LevelItem>)>;

    LevelItem(Ref<TansyBrook::LevelData> level, bool isViewed, std::string sizeTag, bool isHidden,
              ClickCallback onClick = {});

    const std::string& Id() const;
    bool InColoringProcess() const { return ColoringProgress >= 1 && !IsFinished; }
    bool ShowFullStar() const { return InColoringProcess() && !IsLocked; }
    bool ShowEmptyStar() const { return !InColoringProcess() && !IsFinished && !IsLocked; }

    bool IsViewed() const { return IsViewedProperty->GetValue(); }
    /// Ends the picture's time as a new one, for good.
    void MarkViewed();
    /// A hidden tile keeps its place in the list until its owner reveals it.
    bool IsHidden() const { return IsHiddenProperty->GetValue(); }
    void SetIsHidden(bool hidden) { IsHiddenProperty->SetValue(hidden); }

    void OnClick();
    void Dispose() override;

    const Ref<TansyBrook::LevelData> LevelData;
    /// In percent.
    const int ColoringProgress;
    const int StarsAmount;
    const bool IsFinished;
    const bool InProgress;
    /// Never opened. The "New" mark follows IsViewed instead.
    const bool IsNew;
    const bool IsPremium;
    const bool IsLocked;
    const bool IsPremiumLocked;
    const std::string SizeTag;
    const std::string Rarity;

    const Ref<Property<bool>> IsViewedProperty = New<Property<bool>>();
    const Ref<Property<bool>> IsHiddenProperty = New<Property<bool>>();
    const Ref<Property<bool>> IsBuffedProperty = New<Property<bool>>();
    const Ref<Property<bool>> IsSelectedProperty = New<Property<bool>>();
    /// The current picture of its list.
    const Ref<Property<bool>> IsSelectedLevelProperty = New<Property<bool>>();
    const Ref<Property<bool>> HasPremiumShinyProperty = New<Property<bool>>();
    /// For a picture that has just flown in.
    const Ref<Property<bool>> PlayNewAnimationProperty = New<Property<bool>>();
    const Ref<Property<bool>> PlayShowAnimationProperty = New<Property<bool>>();

private:
    void UpdateIsBuffed();

    ClickCallback _clickCallback;
};

/// Disposes the tiles and empties the list.
void ClearTiles(Collection<LevelItem>& tiles);

/// Makes tiles, working out the size class of the picture and whether it still counts as new.
class LevelItemFactory final : public virtual Object {
public:
    Ref<LevelItem> Create(const Ref<LevelData>& level, LevelItem::ClickCallback onClick = {}) const;
    Ref<LevelItem> CreateHidden(const Ref<LevelData>& level, LevelItem::ClickCallback onClick = {}) const;

private:
    Inject<ITimeProvider> _time;
    Inject<ILevelsCollectionController> _collections;
};

} // namespace TansyBrook
