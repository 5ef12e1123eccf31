// The three ways to open a box: for gold, for nothing and for an ad.
#pragma once

#include <functional>

#include "core/commands/command.h"
#include "core/operation_info.h"

namespace TansyBrook {

class HistoryWindowManager;
class IAdsController;
class IInputService;
class INotificationService;
class ITimeProvider;
class IWindowsService;
class LevelData;
class LootBoxData;
class LootBoxItem;
class LootBoxesController;
class ResourcesData;

/// Marks the shop's window, the Mall, whose pictures store shows a LootBoxItem for each box. A box opened while it tops
/// the history swaps it for the library, where the pictures land.
class ILootBoxShop : public virtual Object {};

/// What every opening does.
class LootBoxCommandBase : public IExecutableAsyncCommand {
protected:
    using Pictures = std::vector<Ref<LevelData>>;

    /// The pictures, premium ones first. Throws when there are none to show; whatever else was given stays given.
    Pictures Open(const Ref<LootBoxData>& box, const AdditionalOperationInfo& info,
                  const std::function<void()>& onGranted);
    /// Does nothing outside the shop. The library holds the pictures' tiles back until they fly in.
    Task<> LeaveShopForLibrary(Pictures pictures, double delay);
    /// Ends when the window has gone.
    Task<> ShowSmallBox(Ref<LootBoxItem> item, Pictures pictures);

    Inject<IWindowsService> _windows;
    Inject<ITimeProvider> _time;

private:
    Inject<HistoryWindowManager> _history;
    Inject<LootBoxesController> _lootBoxes;
};

/// Buys a box, unless its timer runs, and ends when its window has gone. It logs a failure instead of passing it on.
class OpenLootBoxCommand final : public LootBoxCommandBase {
public:
    /// `onGranted` runs once the pictures are given, before the save that holds them.
    OpenLootBoxCommand(Ref<LootBoxData> box, AdditionalOperationInfo info, std::function<void()> onGranted = {})
        : _box(std::move(box)), _info(std::move(info)), _onGranted(std::move(onGranted)) {}

    Task<> Execute() override;

private:
    Inject<Container> _container;
    Inject<ResourcesData> _resources;
    Ref<LootBoxData> _box;
    AdditionalOperationInfo _info;
    std::function<void()> _onGranted;
};

/// Opens the free box, restarts its timer and allows its ads anew.
class OpenFreeSmallLootBoxCommand final : public LootBoxCommandBase {
public:
    OpenFreeSmallLootBoxCommand(Ref<LootBoxItem> item, std::string openContext)
        : _item(std::move(item)), _openContext(std::move(openContext)) {}

    Task<> Execute() override;

private:
    Inject<Container> _container;
    Inject<IInputService> _input;
    Inject<INotificationService> _notifications;
    Ref<LootBoxItem> _item;
    std::string _openContext;
};

/// Opens the free box if an ad is watched to its end; the timer runs on.
class OpenAdsSmallLootBoxCommand final : public LootBoxCommandBase {
public:
    OpenAdsSmallLootBoxCommand(Ref<LootBoxItem> item, std::string openContext)
        : _item(std::move(item)), _openContext(std::move(openContext)) {}

    Task<> Execute() override;

private:
    Inject<IAdsController> _ads;
    Ref<LootBoxItem> _item;
    std::string _openContext;
};

} // namespace TansyBrook
