/*
 * Keeps the amounts of the adventure items and moves them to and from the save. ItemsData holds
 * the entries and ItemData the numbers of one kind, as a real and a displayed amount. Add and
 * Spend check the value, set both amounts and then raise one event shared by all items, whereas
 * restoring an existing entry sets them silently. Reset must run before saved amounts are applied,
 * as it makes the entries they are matched to.
 */
#include "model/adventures/items_data.h"

#include <algorithm>
#include <stdexcept>

#include <fmt/format.h>

#include "core/logging/log.h"
#include "defs/game_def.h"
#include "model/resources/resource_change_reason.h"
#include "runtime/objects/game_local.h"
#include "runtime/types/describe.h"

namespace TansyBrook {
namespace {

struct ItemEvents {
    Event<std::string, int, AdditionalOperationInfo> Changed;
};

void RequireNotNegative(int value) {
    if (value < 0)
        throw std::invalid_argument("Value must be positive");
}

} // namespace

DESCRIBE(ItemSave) {
    FIELD(Type);
    FIELD(Amount);
}

DESCRIBE(ItemsSave) {
    FIELD(Items);
}

DESCRIBE(ItemData, Context) {
    PROPERTY(Icon);
    PROPERTY(AmountProperty);
    PROPERTY(DisplayAmountProperty);
}

DESCRIBE(ItemsData, Context) {
    PROPERTY(Items);
}

std::string ItemValue::ToString() const {
    return fmt::format("{} {}", EnumName(Type), Amount);
}

Event<std::string, int, AdditionalOperationInfo>& ItemData::OnItemChangedEvent() {
    return GameLocal<ItemEvents>().Changed;
}

ItemData::ItemData(Ref<ItemDef> def) : Def(std::move(def)) {}

ItemData::ItemData(Ref<ItemDef> def, const ItemSave& save) : ItemData(std::move(def)) {
    // Goes through Add, so a negative saved amount throws here, while Restore turns it into 0.
    Add(save.Amount, AdditionalOperationInfo(ResourceChangeReasons::Initialization, ""));
}

void ItemData::SetAmount(int amount) {
    // Must come before the real amount changes, since the step is taken from the old one: with 10
    // held and 7 shown, setting 15 shows 12 and keeps 3 back.
    SetDisplayAmount(amount + DisplayAmount() - Amount());
    AmountProperty->SetValue(amount);
}

void ItemData::Add(int value, const AdditionalOperationInfo& info) {
    RequireNotNegative(value);
    SetAmount(Amount() + value);
    RaiseChanged(value, info);
}

void ItemData::Spend(int value, const AdditionalOperationInfo& info) {
    RequireNotNegative(value);
    if (value > Amount())
        throw std::invalid_argument("Not enough amount");
    SetAmount(Amount() - value);
    RaiseChanged(-value, info);
}

void ItemData::RaiseChanged(int change, const AdditionalOperationInfo& info) const {
    Log::Guard([&] { OnItemChangedEvent().Raise(Def->TypeString(), change, info); });
}

ItemSave ItemData::Save() const {
    return {.Type = Def->Type, .Amount = Amount()};
}

void ItemData::Restore(const ItemSave& save) {
    if (save.Type != Def->Type)
        return;
    const int amount = std::max(save.Amount, 0);
    AmountProperty->SetValue(amount);
    // Both amounts become equal, so anything held back from the display is dropped.
    DisplayAmountProperty->SetValue(amount);
}

const Ref<ItemsDef>& ItemsData::Def() const {
    return _gameDef->Items;
}

void ItemsData::Reset() {
    Items->Clear();
    const Ref<ItemsDef>& def = Def();
    if (!def)
        return;
    for (const Ref<ItemDef>& item : def->Items) {
        // Quest items get their entry from Create, once they are given or found in a save.
        if (item && !HasTag(item->Tags, ItemTag::Quest))
            Items->Add(New<ItemData>(item));
    }
}

void ItemsData::Initialize() {
    Reset();
}

Ref<ItemData> ItemsData::Create(const Ref<ItemDef>& def, int amount, const AdditionalOperationInfo& info) {
    const Ref<ItemData> item = New<ItemData>(def);
    // The entry joins the list before the amount is added, so a listener to that change can
    // already find it.
    Items->Add(item);
    if (amount > 0)
        item->Add(amount, info);
    return item;
}

Ref<ItemData> ItemsData::Find(ItemType type) const {
    for (const Ref<ItemData>& item : *Items) {
        if (item->Def->Type == type)
            return item;
    }
    return nullptr;
}

ItemsSave ItemsData::Save() const {
    ItemsSave save;
    for (const Ref<ItemData>& item : *Items) {
        // Leaving out empty entries loses no amount, as Restore starts from a fresh list.
        if (item->Amount() >= 1)
            save.Items.push_back(item->Save());
    }
    return save;
}

void ItemsData::Restore(const ItemsSave& save) {
    Reset();
    for (const ItemSave& saved : save.Items) {
        // A kind saved twice ends with its last amount: for a quest item saved as 5 and then 2,
        // the first makes the entry and the second overwrites it with 2.
        if (const Ref<ItemData> item = Find(saved.Type))
            item->Restore(saved);
        else if (const Ref<ItemDef> def = Def() ? Def()->Find(saved.Type) : nullptr)
            Create(def, saved.Amount, AdditionalOperationInfo(ResourceChangeReasons::Initialization, ""));
    }
}

namespace ItemsHelper {

std::pair<bool, ItemValue> TryGetItem(const std::optional<std::vector<ItemValue>>& items, ItemType type) {
    if (items) {
        for (const ItemValue& item : *items) {
            if (item.Type == type)
                return {true, item};
        }
    }
    return {false, ItemValue::Empty()};
}

} // namespace ItemsHelper

} // namespace TansyBrook
