/*
 * Runs the openings of a box from payment or ad to the closing of its window. Each command checks
 * its own condition, then calls Open with a callback that updates the box's timer or ad count,
 * shows a window and, from the shop, swaps the history for the library behind it. Pictures are
 * granted and saved before a window appears, so the windows decide nothing about ownership.
 */
#include "features/loot_boxes/open_commands.h"

#include "monetisation/bank/bank_commands.h"

#include <fmt/format.h>

#include "catalogue/collections/levels_collection_data.h"
#include "core/logging/log.h"
#include "core/time/time_provider.h"
#include "defs/loot_boxes/loot_boxes_def.h"
#include "features/loot_boxes/loot_box_item.h"
#include "features/loot_boxes/loot_box_windows.h"
#include "features/loot_boxes/loot_boxes_controller.h"
#include "level/start/payment.h"
#include "library/default_collection_set_page.h"
#include "library/levels_feed_window.h"
#include "model/resources/resource_change_reason.h"
#include "model/resources/resources_data.h"
#include "monetisation/ads/ads_controller.h"
#include "notices/ask_notifications_window.h"
#include "runtime/types/container.h"
#include "ui/input/input_service.h"
#include "ui/windows/history_window_manager.h"
#include "ui/windows/windows_service.h"

namespace TansyBrook {

namespace {

/// The small box is seen to leave its tile before the shop goes.
constexpr double FeedWindowOpenDelay = 1;

} // namespace

LevelList LootBoxCommandBase::Open(const Ref<LootBoxData>& box, const AdditionalOperationInfo& info,
                                   const std::function<void()>& onGranted) {
    LevelList pictures = _lootBoxes->Open(box, info, onGranted);
    if (pictures.empty())
        throw std::runtime_error(fmt::format("Loot box '{}' dropped no pictures", box->Def->Id));
    // Pictures that compare equal keep the order in which they were added. The windows deal from
    // the end of the list, so what sorts last is seen first.
    std::ranges::stable_sort(
        pictures, [](const auto& a, const auto& b) { return LevelData::Sorters::PremiumAreLastComparer(a, b) < 0; });
    return pictures;
}

Task<> LootBoxCommandBase::LeaveShopForLibrary(LevelList pictures, double delay) {
    if (!_history->GetCurrentWindow().Is<ILootBoxShop>())
        co_return;
    if (delay > 0)
        co_await Delay(delay);
    _history->DestroyHistory();
    const auto feed = _windows->GetScreen<LevelsFeedWindow>();
    co_await feed->CreateAndActivateAsync();

    std::vector<std::string> ids;
    for (const Ref<LevelData>& picture : pictures)
        ids.push_back(picture->Def->Id);
    // The feed may have no such page, and then there are no tiles to hold back.
    if (const auto page = feed->GetPage<DefaultCollectionSetPage>())
        page->HideLevelItems(ids);
}

Task<> LootBoxCommandBase::ShowSmallBox(Ref<LootBoxItem> item, LevelList pictures) {
    const auto window = _windows->GetScreen<SmallLootBoxWindow>(item, pictures);
    window->Activate();
    // The box's window is activated first, so it is already up while the shop behind it is
    // replaced.
    co_await LeaveShopForLibrary(pictures, FeedWindowOpenDelay);
    co_await window->WhileVisible();
}

Task<> OpenLootBoxCommand::Execute() {
    try {
        // A running timer ends the command quietly, before gold is looked at.
        if (_time->GetUtcTime() < _box->NextOpenTime())
            co_return;
        const int cost = _box->Cost();
        if (!_resources->Gold()->HasEnough(cost)) {
            // The bank learns the path that led to it: a context of "Mall" gives "Mall>LootBox",
            // an empty one just "LootBox".
            const std::string source = _info.Context.empty() ? "LootBox" : _info.Context + ">LootBox";
            _container->Create<ShowNotEnoughCoinsDialogCommand>(New<BankWindow::BankContext>(source))->Execute();
            co_return;
        }
        // A cost of zero skips both the coin flight and the spending.
        if (cost >= 1) {
            co_await FlyToButton(_container, ResourceType::Gold, cost, "Mall/PurchaseLootBoxButton");
            // Spent before Open, so the save made there stores the charge together with the
            // pictures.
            _resources->Gold()->Spend(cost, _info);
        }

        // Restarting the timer in the callback puts it into the same save as the pictures.
        const LevelList pictures = Open(_box, _info, [this] {
            _box->RestartTimer(_time->GetUtcTime());
            if (_onGranted)
                _onGranted();
        });
        const auto window = _windows->GetScreen<LootBoxWindow>(pictures);
        window->Activate();
        co_await LeaveShopForLibrary(pictures, 0);
        co_await window->WhileVisible();
    } catch (const std::exception& error) {
        Log::Exception(error);
    }
}

// Unlike the gold command this one catches nothing, so a failure, such as a drop without pictures,
// reaches whoever awaits it.
Task<> OpenFreeSmallLootBoxCommand::Execute() {
    const Ref<LootBoxData> box = _item->Data();
    const LevelList pictures = Open(box, {ResourceChangeReasons::FreeMallSmallLootBox, _openContext}, [&] {
        box->RestartTimer(_time->GetUtcTime());
        box->SetAdOpenCount(0);
    });
    co_await ShowSmallBox(_item, pictures);
    // Asked only after the box's window has gone, and only if the player's authorization is still
    // required.
    if (!_notifications->IsAuthorizationRequestRequired())
        co_return;
    // A moment for the box's window to settle before another comes over it.
    _input->SetLocked(true);
    co_await DelayRealtime(0.75);
    _input->SetLocked(false);
    co_await _container->Create<ShowAskNotificationsWindowTask<LootboxAskNotificationsWindow>>("free-lootbox")
        ->RunAsync({}, {});
}

Task<> OpenAdsSmallLootBoxCommand::Execute() {
    const Ref<LootBoxData> box = _item->Data();
    const std::optional<AdOutcome> ad = co_await _ads->ShowAdAsync(box->Def->AdPlacement, false);
    // No outcome and an ad that was not viewed are treated alike: nothing is opened or counted.
    if (!ad || !ad->IsViewed())
        co_return;
    // Only the ad count moves here. Two ads bring it from 0 to 2, and the next free opening sets
    // it back to 0.
    const LevelList pictures = Open(box, {ResourceChangeReasons::AdsMallSmallLootBox, _openContext},
                                    [&] { box->SetAdOpenCount(box->AdOpenCount() + 1); });
    co_await ShowSmallBox(_item, pictures);
}

} // namespace TansyBrook
