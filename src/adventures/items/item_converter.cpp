/*
 * Runs a conversion as a coroutine and keeps the bar in step with it. Convert makes a Run and
 * starts RunConversion, which sends each kind off through Throw, picks a picture, spends the items
 * and leaves the reward and its chest to GivePainting. During the flights items are only held back
 * from the shown amounts; the real spending is the single TrySpend after them. Each Run has its
 * own cancellation, reserve and chest, so a cancelled one can wind down without disturbing its
 * successor. Changes to items, appraisal or quests refresh the bar and the flags.
 */
#include "adventures/items/item_converter.h"

#include <cmath>

#include <fmt/format.h>

#include "adventures/items/chest_window.h"
#include "adventures/items/item_converter_appraiser.h"
#include "adventures/items/items_window.h"
#include "adventures/quests/adventure_quests_processor.h"
#include "camera/effects/effects_service.h"
#include "catalogue/assets/addressables_utils.h"
#include "catalogue/collections/levels_collection_controller.h"
#include "catalogue/pictures/level_data.h"
#include "catalogue/rewards/picture_rewards.h"
#include "core/logging/log.h"
#include "defs/adventures/adventures_def.h"
#include "defs/catalogue/level_def.h"
#include "defs/game_def.h"
#include "engine/render/sprite.h"
#include "model/adventures/items_controller.h"
#include "model/resources/resource_change_reason.h"
#include "model/rewards/rewards_controller.h"
#include "runtime/types/describe.h"
#include "runtime/values/numbers.h"
#include "services/localization/localization_service.h"
#include "services/toasts/native_toasts.h"
#include "ui/flow/resource_flow_operation.h"
#include "ui/windows/window_manager.h"
#include "ui/windows/windows_service.h"

namespace TansyBrook {

namespace {

constexpr float FlightDuration = 0.15f;
constexpr float DelayBetweenFlights = 0.1f;
constexpr char SpendReason[] = "AdventureItemsConverter";
constexpr char InventoryContext[] = "Inventory";

} // namespace

DESCRIBE(ItemFlowContext, Context) {
    PROPERTY(Icon);
}

DESCRIBE(ItemConverter, Context) {
    PROPERTY(CanConvertProperty);
    PROPERTY(IsAvailableProperty);
    PROPERTY(IsAnimatingProperty);
    PROPERTY(ProgressProperty);
    PROPERTY(PriceProperty);
    PROPERTY(CollectedProperty);
}

// Adding a kind again sums the counts: 2 and then 3 make one entry of 5.
void ItemConverter::Payment::Add(const Ref<ItemData>& item, int count) {
    Items[item] += count;
}

// Shown amount, cost and count move together. With a profit of 2.5 each, reserving 4 of 12 shows 8
// and adds 10 to the cost.
void ItemConverter::ReservedItems::AddReserve(const Ref<ItemData>& item, int count) {
    item->SetDisplayAmount(item->DisplayAmount() - count);
    _totalCost += item->Def->ConvertProfit * static_cast<float>(count);
    _items[item] += count;
}

// Emptying the map is what makes a second call harmless. RunConversion relies on that: it calls
// this after spending and again when it ends.
void ItemConverter::ReservedItems::Dispose() {
    for (const auto& [item, count] : _items)
        item->SetDisplayAmount(item->DisplayAmount() + count);
    _totalCost = 0;
    _items.Clear();
}

bool ItemConverter::IsAnimating() const {
    return _appraiser->IsAnimating();
}

const Ref<Property<bool>>& ItemConverter::IsAnimatingProperty() const {
    return _appraiser->IsAnimatingProperty;
}

const ItemConverterDef& ItemConverter::Def() const {
    return *_gameDef->Adventures->ItemConverterDef;
}

void ItemConverter::Setup() {
    Context::Setup();
    // The price has to be set before UpdateInfo, because the bar is computed from this property
    // and a price of 0 shows as full.
    PriceProperty->SetValue(Def().PaintingPrice);
    UpdateInfo();
    UpdateAvailability();
    _effects->PreheatAsync(FlightEffect, 1);
    _items->ItemChanged.Subscribe(this, &ItemConverter::OnItemChanged);
    _appraiser->CanConvertProperty->OnChange.Subscribe(this, &ItemConverter::UpdateCanConvert);
    // A quest may be what makes the converter available.
    _quests->QuestCompleted.Subscribe(this, [this](const Ref<AdventureQuestData>&) { UpdateAvailability(); });
}

void ItemConverter::Dispose() {
    _items->ItemChanged.UnsubscribeAll(this);
    _appraiser->CanConvertProperty->OnChange.UnsubscribeAll(this);
    if (const Ref<AdventureQuestsProcessor> quests = _quests.Get())
        quests->QuestCompleted.UnsubscribeAll(this);
    // Cancelled before the base class is disposed, since ending a run still writes the bar's
    // properties.
    Cancel();
    Context::Dispose();
}

void ItemConverter::UpdateInfo() {
    _appraiser->UpdateInfo();
    UpdateProgressBar();
}

void ItemConverter::UpdateAvailability() {
    // Set first, because UpdateCanConvert reads it back.
    IsAvailableProperty->SetValue(RestrictionDefUtils::IsPasses(Def().Restriction));
    UpdateCanConvert();
}

void ItemConverter::UpdateCanConvert() {
    CanConvertProperty->SetValue(_appraiser->CanConvert() && IsAvailable());
}

void ItemConverter::OnItemChanged(const Ref<ItemData>&) {
    UpdateInfo();
}

void ItemConverter::UpdateProgressBar() {
    const int price = Price();
    // Handled apart, as both branches below divide by the price.
    if (price == 0) {
        ProgressProperty->SetValue(1);
        return;
    }
    // Without a run the bar shows what the items are worth: at a price of 100, a total of 40 gives
    // 0.4 and 40, and 250 gives 1 and 100. During a run it starts full and drains as items leave:
    // a reserved cost of 30 gives 0.7 and 70.
    if (!_run) {
        const float total = _appraiser->TotalProfit();
        ProgressProperty->SetValue(std::clamp(total / static_cast<float>(price), 0.0f, 1.0f));
        CollectedProperty->SetValue(std::min(RoundToInt(total), price));
    } else {
        const float cost = _run->Reserved.TotalCost();
        ProgressProperty->SetValue(1 - std::clamp(cost / static_cast<float>(price), 0.0f, 1.0f));
        CollectedProperty->SetValue(price - RoundToInt(cost));
    }
}

void ItemConverter::Convert(const Ref<ItemsContainer>& container) {
    // Items worth exactly the price are enough.
    if (IsAnimating() || static_cast<float>(Def().PaintingPrice) > _appraiser->TotalProfit())
        return;
    const auto run = New<Run>();
    run->Container = container;
    // Set before the bar is updated, since UpdateProgressBar chooses its reading by whether a run
    // exists.
    _run = run;
    IsAnimatingProperty()->SetValue(true);
    UpdateProgressBar();
    RunConversion(run, _appraiser->CollectPayment(true));
}

void ItemConverter::Cancel() {
    if (const Ref<Run> run = _run) {
        // The token is cancelled before the chest is destroyed, so a coroutine woken by the
        // destruction already finds its run cancelled. The converter is freed at once, while the
        // items held back return to show when RunConversion ends.
        run->Cancellation.Cancel();
        if (const Ref<ChestWindow> chest = run->Chest)
            chest->Destroy();
        EndConversion(run);
    }
    OnCancelled.Raise();
}

void ItemConverter::EndConversion(const Ref<Run>& run) {
    // After Cancel a new conversion may start while the old coroutine is still unwinding. The old
    // one then gets here with a run that is no longer current and must not end the new one.
    if (_run != run)
        return;
    _run = nullptr;
    IsAnimatingProperty()->SetValue(false);
    UpdateProgressBar();
}

// The run and the payment are passed by value, so they outlive Convert, which does not wait, and
// Cancel, which drops _run.
Task<> ItemConverter::RunConversion(Ref<Run> run, Payment payment) {
    // However it ends, what is held back goes back on show and the converter is free for the next one.
    const Finally end([this, run] {
        run->Reserved.Dispose();
        EndConversion(run);
    });
    try {
        std::vector<Task<>> throws;
        for (const auto& [item, count] : payment.Items) {
            if (count > 0)
                throws.push_back(Throw(run, item, count));
        }
        co_await WhenAll(throws);
        OnThrowedItems.Raise();
        // Checked after the event, so a cancel during the flights or by one of its listeners still
        // comes before any spending.
        if (run->Cancellation.IsCancelled())
            co_return;

        // The picture is chosen before anything is spent, so that nothing is spent for a picture that is not there.
        const LevelList pictures = _collections->GetNextRandomLevels(1);
        if (pictures.empty()) {
            Log::Warning("[ItemConverter] No picture is left to give; nothing is spent.");
            _toasts->ShowLongToast(_localization->Localize("ui.adventure.items.nopictures"));
            co_return;
        }

        std::vector<ItemValue> spent;
        for (const auto& [item, count] : payment.Items) {
            if (count > 0)
                spent.emplace_back(item->Def->Type, count);
        }
        // The amounts may have changed while the items flew, so the payment can fail here even
        // though Convert found enough.
        if (!_items->TrySpend(spent, AdditionalOperationInfo(SpendReason, InventoryContext))) {
            Log::Warning(
                fmt::format("[ItemConverter] {} kinds can no longer be paid in full; nothing is spent.", spent.size()));
            Cancel();
            co_return;
        }
        run->Reserved.Dispose();
        co_await GivePainting(run, pictures.front());
    } catch (const OperationCancelled&) {
    } catch (const std::exception& error) {
        Log::Exception(error);
    }
}

Task<> ItemConverter::Throw(Ref<Run> run, Ref<ItemData> item, int count) {
    const Ref<ItemsContainer> container = run->Container;
    const Ref<ItemElement> element = container ? container->TryGetItem(item) : nullptr;
    // A kind with no element on screen skips its flight and its reserve, but is still spent,
    // because the spending goes by the payment.
    if (!element || !element->SceneObject())
        co_return;
    // Rounds up, so that a partial batch gets a flight too: 7 items in batches of 3 give (7 + 3 -
    // 1) / 3 = 3 flights. A batch size below 1 counts as 1.
    const int flights = (count + std::max(1, Def().MaxBatchSize) - 1) / std::max(1, Def().MaxBatchSize);
    const Ref<Sprite> icon = co_await AddressablesUtils::LoadAsync<Sprite>(item->Icon());
    // The icon's loading does not take the token, so a cancel during it is noticed only here.
    if (run->Cancellation.IsCancelled())
        co_return;
    const auto flight = _container->Create<ResourceFlowOperation>();
    flight->Initialize(_openWindows->GetWindow<ItemsWindow>())
        .SetDuration(FlightDuration)
        .SetEffectKey(FlightEffect)
        .SetSource(element->SceneObject())
        .SetTarget(ConverterTarget)
        .SetContext(New<ItemFlowContext>(icon))
        .SetResources(nullptr, nullptr, count)
        .SetInputsLocked(false)
        .AddSourceCallback({this, [this, run, item](std::optional<int> change) {
                                // A reserve made after the run has given everything back would
                                // stay missing from the shown amount.
                                if (!change || run->Cancellation.IsCancelled())
                                    return;
                                // The change is negated: -3 reserves 3.
                                run->Reserved.AddReserve(item, -*change);
                                UpdateProgressBar();
                            }});
    co_await flight->RunMultipleAsync(flights, DelayBetweenFlights, ResourceFlowOperation::NoLimit,
                                      run->Cancellation.Token());
}

Task<> ItemConverter::GivePainting(Ref<Run> run, Ref<LevelData> picture) {
    if (run->Cancellation.IsCancelled())
        co_return;
    const auto reward = New<LevelsCollectionRewardDef>();
    reward->LevelsIds = {picture->Def->Id};
    const auto tracker = New<RewardsTracker>();
    _rewards->AddTracker(tracker);
    {
        // The tracker is attached only around this one Apply, and is removed even if that throws.
        // The chest is then filled from what it recorded.
        const Finally detach([this, tracker] { _rewards->RemoveTracker(tracker); });
        _rewards->Apply(reward, AdditionalOperationInfo(ResourceChangeReasons::Adventure, InventoryContext));
    }
    const Ref<ChestWindow> chest = _windows->GetScreen<ChestWindow>(tracker->Unpack());
    // Stored before the window opens, so that Cancel can close it from then on.
    run->Chest = chest;
    chest->Activate();
    co_await chest->UntilVisible(run->Cancellation.Token());
    if (run->Cancellation.IsCancelled())
        co_return;
    // This wait takes no token; Cancel ends it by destroying the chest. Until then the run counts
    // as going on, and Convert refuses another.
    co_await chest->UntilDestroyed();
}

} // namespace TansyBrook
