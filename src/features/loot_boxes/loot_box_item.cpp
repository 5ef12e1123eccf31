/*
 * Turns the state of one box into the flags its shop tile shows, and a press into the matching
 * opening command. Setup finds the box, and the other methods rely on `_data` being set by then.
 * Both press handlers end by recomputing the flags, since an opening may change what they are
 * built from.
 */
#include "features/loot_boxes/loot_box_item.h"

#include <fmt/format.h>

#include "core/commands/command_executor.h"
#include "core/time/time_provider.h"
#include "defs/loot_boxes/loot_boxes_def.h"
#include "engine/net/reachability.h"
#include "features/loot_boxes/loot_boxes_controller.h"
#include "features/loot_boxes/open_commands.h"
#include "model/resources/resource_change_reason.h"
#include "monetisation/ads/ads_controller.h"
#include "notices/simple_notices.h"
#include "runtime/types/describe.h"
#include "ui/windows/windows_service.h"

namespace TansyBrook {

DESCRIBE(LootBoxItem, Context) {
    PROPERTY(Data);
    PROPERTY(Cost);
    PROPERTY(AdsLimit);
    PROPERTY(NextOpenTimeProperty);
    PROPERTY(AdOpenCountProperty);
    PROPERTY(IsAvailableProperty);
    PROPERTY(IsAdPicturesAllowedProperty);
    PROPERTY(IsAdPicturesAvailableProperty);
    PROPERTY(IsIconHidedProperty);
    COMMAND(OnOpenButtonClick);
    COMMAND(OnFreeOpenButtonClick);
}

void LootBoxItem::Setup() {
    _data = _lootBoxes->Find(_lootBoxId);
    if (!_data)
        throw std::invalid_argument(fmt::format("Failed to find lootbox with id '{}'", _lootBoxId));
    UpdateAvailability();
}

bool LootBoxItem::IsWaiting() const {
    // At the exact opening time the box no longer waits.
    return _time->GetUtcTime() < _data->NextOpenTime();
}

bool LootBoxItem::AllowsAd() const {
    // A limit of 0 means no limit; with a limit of 3, counts of 0 to 2 still allow an ad.
    const bool isBelowLimit = AdsLimit() == 0 || _data->AdOpenCount() < AdsLimit();
    // A box with a price is never opened for an ad. A timer of 0 lifts the condition that the box
    // must be waiting.
    return Cost() < 1 && (_data->Def->Timer.Get() == 0 || IsWaiting()) && isBelowLimit;
}

void LootBoxItem::UpdateAvailability() {
    const bool allowsAd = AllowsAd();
    // The price is tested first, so availability is asked for the way in which the box would be
    // opened now.
    const char* reason = Cost() >= 1 ? ResourceChangeReasons::LootBox
                         : allowsAd  ? ResourceChangeReasons::AdsMallSmallLootBox
                                     : "Free";
    const bool isAdReady = allowsAd && _ads->IsAdAvailable(_data->Def->AdPlacement, false);
    IsAvailableProperty->SetValue(_lootBoxes->IsRewardAvailable(_data, reason));
    IsAdPicturesAllowedProperty->SetValue(allowsAd);
    IsAdPicturesAvailableProperty->SetValue(isAdReady);
    if (isAdReady)
        _ads->SendIncreasedAdPlacementView(_data->Def->AdPlacement);
}

void LootBoxItem::OnOpenButtonClick() {
    _commands->Execute<OpenLootBoxCommand>(_data,
                                           AdditionalOperationInfo(ResourceChangeReasons::MallLootBox, _context));
    UpdateAvailability();
}

void LootBoxItem::OnFreeOpenButtonClick() {
    // The time is checked again at the press, because the flags are only as fresh as the last
    // update.
    if (!IsWaiting())
        _commands->Execute<OpenFreeSmallLootBoxCommand>(Ref(this), _context);
    else if (AllowsAd())
        OpenForAd();
    UpdateAvailability();
}

void LootBoxItem::OpenForAd() {
    // The connection comes first, so a player without one is told so; with a connection but no ad
    // ready, nothing opens.
    if (!IsInternetReachable())
        _windows->GetScreen<NoInternetWindow>("MPFL")->Activate();
    else if (_ads->IsAdAvailable(_data->Def->AdPlacement, false))
        _commands->Execute<OpenAdsSmallLootBoxCommand>(Ref(this), _context);
}

} // namespace TansyBrook
