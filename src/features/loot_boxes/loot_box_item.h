#pragma once

#include "model/loot_boxes/loot_boxes_data.h"

namespace TansyBrook {

class CommandExecutor;
class IAdsController;
class ITimeProvider;
class IWindowsService;
class LootBoxesController;

/// The shop's tile of one box, shown by UI/LootBoxWindow/PaidBoxTile or FreeBoxTile. It follows no change by itself:
/// its owner calls UpdateAvailability when the player's pictures change.
class LootBoxItem final : public Context {
public:
    /// Making one for an unknown box throws. The context tells analytics where the box was opened.
    LootBoxItem(std::string lootBoxId, std::string context)
        : _lootBoxId(std::move(lootBoxId)), _context(std::move(context)) {}

    const Ref<LootBoxData>& Data() const { return _data; }
    int Cost() const { return _data->Cost(); }
    int AdsLimit() const { return _data->AdsLimit(); }
    Ref<Property<int>> NextOpenTimeProperty() const { return _data->NextOpenTimeProperty; }
    Ref<Property<int>> AdOpenCountProperty() const { return _data->AdOpenCountProperty; }

    /// Each call that finds an ad ready counts as an offer of it.
    void UpdateAvailability();
    void OnOpenButtonClick();
    /// Opens the box for nothing when its time has come, and otherwise for an ad.
    void OnFreeOpenButtonClick();

    /// The box has something to give.
    const Ref<Property<bool>> IsAvailableProperty = New<Property<bool>>(true);
    /// The timer runs and the ad limit is not used up.
    const Ref<Property<bool>> IsAdPicturesAllowedProperty = New<Property<bool>>();
    /// An ad is ready as well.
    const Ref<Property<bool>> IsAdPicturesAvailableProperty = New<Property<bool>>();
    /// The box has left the tile for its window.
    const Ref<Property<bool>> IsIconHidedProperty = New<Property<bool>>();

private:
    void Setup() override;
    bool IsWaiting() const;
    bool AllowsAd() const;
    void OpenForAd();

    Inject<IAdsController> _ads;
    Inject<CommandExecutor> _commands;
    Inject<ITimeProvider> _time;
    Inject<IWindowsService> _windows;
    Inject<LootBoxesController> _lootBoxes;
    std::string _lootBoxId;
    std::string _context;
    Ref<LootBoxData> _data;
};

} // namespace TansyBrook
