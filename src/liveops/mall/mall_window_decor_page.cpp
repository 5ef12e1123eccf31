/*
 * Builds the decor store's list from the slots and keeps it in step with what the player does.
 * Setup wraps each priced item not yet acquired in a DecorItem, gives them all to the filter, and
 * the filter's result goes into Decor, which is what shows. A tap on a card either explains the
 * lock in a toast or runs the slot upgrade command. When the window shows again, locks and filter
 * are refreshed over the same items; the raw list is not built anew.
 */
#include "liveops/mall/mall_window_decor_page.h"

#include "core/commands/command_executor.h"
#include "defs/mall/mall_def.h"
#include "defs/rooms/slots_def.h"
#include "library/levels_set/open_levels_set_command.h"
#include "liveops/mall/mall_window.h"
#include "model/mall/mall_data.h"
#include "model/rooms/slots_data.h"
#include "rooms/selector/slot_upgrade_commands.h"
#include "runtime/text/format.h"
#include "runtime/types/container.h"
#include "runtime/types/describe.h"
#include "services/localization/localization_service.h"
#include "services/toasts/native_toasts.h"

namespace TansyBrook {

DESCRIBE(MallWindowDecorPage, MallStoreWindowPage) {
    PROPERTY(Decor);
    PROPERTY(Filter);
    COMMAND(OnLevelsSetOfferButtonClick);
}

MallWindowDecorPage::MallWindowDecorPage(const Ref<DecorStoreDef>& def, const Ref<MallWindow>& parentWindow)
    : MallStoreWindowPage(def, parentWindow), _decorDef(def) {}

void MallWindowDecorPage::Setup() {
    MallStoreWindowPage::Setup();
    InitDecorItems();
    // The filter is made over the raw items, so they have to exist first.
    Filter = New<DecorItemsFilter>(_decorDef->FilterGroups, _rawDecorItems,
                                   DecorItemsFilter::Filtered(this, &MallWindowDecorPage::OnDecorItemsFiltered));
    OnDecorItemsFiltered(Filter->FilteredItems());
}

void MallWindowDecorPage::InitDecorItems() {
    _rawDecorItems.clear();
    DecorStoreData& viewed = _mallData->DecorStoreData;
    for (const auto& [slotId, slot] : _slots->Slots()) {
        for (const Ref<SlotItemDef>& itemDef : slot->Def->Items) {
            // Empty entries and items without a cost are not for sale here.
            if (!itemDef || !itemDef->Cost)
                continue;
            if (slot->IsAcquired(itemDef->Id)) {
                // Bought: never listed again, so its mark need not be kept.
                viewed.RemoveItemViewData(itemDef->Id);
                continue;
            }
            const Ref<DecorItem> item = _container->Create<DecorItem>(itemDef, slot, !viewed.IsItemViewed(itemDef->Id));
            item->Clicked.Subscribe(this, &MallWindowDecorPage::HandleDecorItemClick);
            _rawDecorItems.push_back(item);
        }
    }
}

void MallWindowDecorPage::OnDecorItemsFiltered(const std::vector<Ref<DecorItem>>& items) {
    Decor->SetItems(items);
}

void MallWindowDecorPage::OnWindowActiveChanged(bool isActive) {
    // The window may report a change before Setup has made the filter.
    if (!isActive || !Filter)
        return;
    // An item bought meanwhile may have opened other slots.
    for (const Ref<DecorItem>& item : _rawDecorItems)
        item->UpdateLock();
    Filter->Update();
}

// Clears the mark on the card and in the saved view data; InitDecorItems reads the latter when the
// next page is made.
void MallWindowDecorPage::SetItemViewed(const Ref<DecorItem>& item) {
    item->IsNew->SetValue(false);
    _mallData->DecorStoreData.SetItemViewed(item->ItemDef->Id, true);
}

// The item is held by value, so it outlives the wait even if the page drops its list meanwhile. A
// locked item gets the toast and keeps its new mark.
Task<> MallWindowDecorPage::HandleDecorItemClick(Ref<DecorItem> item) {
    if (item->IsLocked->GetValue()) {
        _toasts->ShowLongToast(LockReason(*item));
        co_return;
    }
    const Ref<SlotData> slot = _slots->GetSlotByItemId(item->ItemDef->Id);
    // The selector goes into the windows' history, so the Mall makes way for the room while it is open, and comes back
    // after it.
    co_await _commands->ExecuteAsync<StartSlotUpgradingCommand>(slot, item->ItemDef, true);
    SetItemViewed(item);
}

// The day comes before the slot. With an unlock day of 3 the text names day 3, even if the slot is
// locked as well. With 0 and a locked slot, it names the first prerequisite slot without an
// installed item, passing over ids that no slot has. If neither applies, a general text is given.
std::string MallWindowDecorPage::LockReason(const DecorItem& item) const {
    if (item.UnlockDay() > 0)
        return Format(_localization->Localize("ui.mall.decor.locked.day"), item.UnlockDay());
    if (item.Slot()->State() == SlotState::Locked) {
        for (const SlotPrerequisiteDef& prerequisite : item.Slot()->Def->Prerequisites) {
            const Ref<SlotData> first = _slots->GetSlot(prerequisite.SlotId);
            if (first && !first->CheckItemInstalled())
                return Format(_localization->Localize("ui.mall.decor.locked.slot"),
                              _localization->Localize(first->Def->Name));
        }
    }
    return _localization->Localize("ui.mall.decor.locked.later");
}

void MallWindowDecorPage::OnLevelsSetOfferButtonClick() {
    _commands->Execute<OpenLevelsSetCreationWindowCommand>(false, std::string("mall"));
}

void MallWindowDecorPage::DisposeDecorItems() {
    for (const Ref<DecorItem>& item : _rawDecorItems) {
        item->Clicked.UnsubscribeAll(this);
        item->Dispose();
    }
    _rawDecorItems.clear();
    Decor->Clear();
}

void MallWindowDecorPage::Dispose() {
    MallStoreWindowPage::Dispose();
    // There is no filter if the page goes before Setup. It is disposed ahead of the items it works
    // on.
    if (Filter)
        Filter->Dispose();
    DisposeDecorItems();
}

} // namespace TansyBrook
