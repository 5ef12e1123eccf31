/*
 * Fills the dashboard's quest list and carries a tap on a start button through to the playing of
 * the stage. Build makes the items from the active quests; AnimateOldItems and AnimateNewItems
 * play closings and appearings by comparing a quest with its last viewed state.
 * OnQuestItemStartClick checks the price, loads bundles, hides the window and branches by kind of
 * stage. Paying goes through QuestsHelper::PurchaseQuestStage, which skips a stage already bought,
 * so buying as an item is placed and again in BuyAndStart does not charge twice.
 */
#include "quests/dashboard/quests_page.h"

#include <algorithm>
#include <stdexcept>

#include "analytics/analytics_service.h"
#include "analytics/funnels/funnel_service.h"
#include "core/commands/command_executor.h"
#include "core/logging/log.h"
#include "defs/ab_tests/ab_tests_data.h"
#include "defs/quests/quests_def.h"
#include "defs/records/cost_def.h"
#include "defs/records/resource_utils.h"
#include "engine/animation/animator/animator.h"
#include "engine/scene/scene_object.h"
#include "library/show_levels_feed_window_command.h"
#include "model/quests/quests_data.h"
#include "model/quests/tutorials_interface.h"
#include "model/resources/resources_data.h"
#include "model/rooms/slots_data.h"
#include "monetisation/bank/bank_commands.h"
#include "notices/bundles_loading_request_controller.h"
#include "quests/progress/quest_events.h"
#include "quests/progress/quests_controller.h"
#include "rooms/selector/slot_upgrade_commands.h"
#include "rooms/slots_controller.h"
#include "runtime/text/format.h"
#include "runtime/text/text.h"
#include "runtime/types/container.h"
#include "runtime/types/describe.h"
#include "runtime/types/type_id.h"
#include "services/links/links_controller.h"
#include "services/support/support_service.h"
#include "ui/elements/element_groups.h"
#include "ui/flow/resource_flow_operation.h"
#include "ui/flow/tween_target.h"
#include "ui/visibility/elements_controller.h"
#include "view/animation/animator_utilities.h"

namespace TansyBrook {

DESCRIBE(QuestItemBase, Context) {
    PROPERTY(IsReadyToFinishProperty);
    PROPERTY(IsFinishedProperty);
    PROPERTY(IsNewProperty);
    PROPERTY(IsVisibleProperty);
}

DESCRIBE(QuestItem, QuestItemBase) {
    PROPERTY(Idx);
    PROPERTY(QuestId);
    PROPERTY(Icon);
    PROPERTY(Name);
    PROPERTY(StartTextKey);
    PROPERTY(CostIcon);
    PROPERTY(CostAmount);
    PROPERTY(TotalScenarios);
    PROPERTY(CompletedScenarios);
    // A cost with an amount of 0 still has an icon name, so both parts are tested: such a quest
    // shows no price.
    COMPUTED("HasCost", !self.CostIcon.empty() && self.CostAmount > 0);
    COMPUTED("PriceTarget", self.PriceTarget());
    // An empty name gives an empty path instead of the bare icon folder.
    COMPUTED("CostIconPath", self.CostIcon.empty() ? std::string() : ResourceUtils::IconFolder + self.CostIcon);
    COMMAND(OnStartButtonClick);
}

DESCRIBE(NoQuestsItem, QuestItemBase) {
    COMMAND(OnCrossPromoButtonClick);
}

DESCRIBE(DayPage, BasePageContext) {}

DESCRIBE(QuestsPage, DashboardPage) {
    PROPERTY(QuestItems);
    PROPERTY(DayPage);
    PROPERTY(HasQuests);
    COMMAND(OnSupportClick);
}

namespace {

constexpr char DecorationKey[] = "ui.DashboardWindow.StartDecoration";
constexpr char FinishDayKey[] = "ui.DashboardWindow.FinishDay";
// Fractions of an animation to wait for: the page goes on at half of a closing and at three
// quarters of an appearing, without waiting for the end.
constexpr float ClosingAnimationPart = 0.5f;
constexpr float AppearingAnimationPart = 0.75f;
constexpr float PriceFlightInterval = 0.2f;
constexpr int PriceFlightIcons = 5;

Ref<CostDef> CostOf(const QuestDef& def) {
    return def.Cost;
}

/// Waits for the item's element, then while the first layer of its animator is short of `part`.
Task<> WhileAnimating(Ref<QuestItemBase> item, float part) {
    // The scene object can still be missing when the animation is asked for, and the next line
    // dereferences it. An item without an animator does not wait any further.
    co_await WaitUntil([item] { return static_cast<bool>(item->SceneObject()); });
    if (const Ref<Animator> animator = item->SceneObject()->GetComponent<Animator>())
        co_await AnimatorUtilities::WhilePlaying(animator, part);
}

// Drops the bool, so that the closings fit the vector of Task<> given to WhenAll. The Ref is taken
// by value, which keeps the item alive until its animation is over even if the list is cleared
// meanwhile.
Task<> Closing(Ref<QuestItemBase> item) {
    co_await item->TryTriggerFinishedAsync();
}

Task<> Appearing(Ref<QuestItemBase> item) {
    co_await item->TryTriggerNewAsync();
}

} // namespace

std::string QuestItem::GetStartTextKey(const Ref<QuestScenarioDef>& stage) {
    if (!stage)
        throw std::invalid_argument("The quest has no stage to start");
    if (stage.Is<DecorationQuestScenarioDef>())
        return DecorationKey;
    if (stage.Is<FinishDayQuestScenarioDef>())
        return FinishDayKey;
    // An animation stage may bring its own button text; with an empty ButtonKey it shares the text
    // of a decoration.
    if (const auto animation = stage.As<AnimationQuestScenarioDef>())
        return animation->ButtonKey.empty() ? DecorationKey : animation->ButtonKey;
    // The object is dereferenced so that the message names the stage's own class and not that of
    // the Ref.
    const QuestScenarioDef& kind = *stage;
    throw std::invalid_argument("Scenario type mismatch: " + ShortTypeName(typeid(kind)));
}

// Picks the prefab by the type of the quest and copies what the card shows. The copies are const,
// so a later change of the quest's stage or progress shows only on a newly built item. A quest
// without a cost gets an empty CostIcon and a CostAmount of 0, which makes HasCost false.
QuestItem::QuestItem(int idx, const Ref<QuestData>& quest, StartCallback onStart)
    : QuestItemBase("UI/DashboardWindow/QuestsPage/QuestItem/" + std::string(EnumName(quest->Def->Type)) + "QuestItem"),
      Idx(idx),
      Quest(quest),
      Def(quest->Def),
      QuestId(quest->Def->Id),
      Icon(quest->Def->Icon),
      Name(quest->Def->Name),
      StartTextKey(GetStartTextKey(quest->GetCurrentScenario())),
      CostIcon(CostOf(*quest->Def) ? ToLower(EnumName(quest->Def->Cost->Type)) : std::string()),
      CostAmount(CostOf(*quest->Def) ? static_cast<int>(quest->Def->Cost->Amount) : 0),
      TotalScenarios(quest->TotalScenariosCount()),
      CompletedScenarios(quest->CurrentScenario()),
      _onStart(std::move(onStart)) {
    // A quest last seen no further than ReadyToBegin starts hidden, until TryTriggerNewAsync
    // reveals it.
    IsVisibleProperty->SetValue(quest->LastViewedState().State > QuestState::ReadyToBegin);
    // Only notes that a closing is due; TryTriggerFinishedAsync turns it into IsFinished when the
    // closing is to play.
    IsReadyToFinishProperty->SetValue(quest->State() == QuestState::Finished);
}

std::string QuestItem::PriceTarget() const {
    // For Idx 2 this gives QuestItems/2/StartButton/Icon.
    return Engine::Format("QuestItems/{0}/StartButton/Icon", Idx);
}

Task<bool> QuestItem::TryTriggerFinishedAsync() {
    // Set before the wait, so that OnQuestItemStartClick refuses the item from the first moment of
    // its closing.
    IsFinishedProperty->SetValue(IsReadyToFinish());
    if (IsFinished())
        co_await WhileAnimating(this, ClosingAnimationPart);
    co_return IsFinished();
}

Task<bool> QuestItem::TryTriggerNewAsync() {
    // Must run before the quest is marked viewed, since that changes the state compared here.
    IsNewProperty->SetValue(Quest->LastViewedState().State < QuestState::PrehistoryExecuted);
    if (IsNew()) {
        // Shown before the wait, as the appearing is to be seen from its beginning.
        IsVisibleProperty->SetValue(true);
        co_await WhileAnimating(this, AppearingAnimationPart);
    }
    co_return IsNew();
}

void NoQuestsItem::OnCrossPromoButtonClick() {
    // Sent first, because opening the link can take the player out of the game.
    _analytics->SendEvent<CrossPromoClickedEvent>();
    _links->OpenCrossPromo();
}

QuestsPage::QuestsPage(const Ref<DashboardWindow>& window)
    : DashboardPage("UI/DashboardWindow/QuestsPage/QuestsPage", DashboardPageType::Quests, window) {}

Task<> QuestsPage::OnShowingAsync() {
    // Build runs within this call, so the task returned has nothing left to wait for.
    Log::Guard([this] { Build(); });
    return {};
}

void QuestsPage::Build() {
    const Ref<DayData> day = _questsData->GetActualDay();
    // The class name is qualified because the member DayPage hides it here. Without an actual day
    // the property is cleared, so no picture of an earlier day remains.
    DayPage->SetValue(day ? Ref<IPageContext>(New<TansyBrook::DayPage>(day->Def->PagePrefab)) : nullptr);
    // A tutorial leads the player on, so quests that are over are not listed to play their closing.
    if (_tutorials->IsPlaying())
        _questsController->RemoveFinishedQuests();
    QuestItems->Clear();
    std::vector<Ref<QuestItem>> items;
    for (const Ref<QuestData>& quest : _questsData->ActiveQuests->Items()) {
        // A quest is listed if it is in play now or was when last viewed. The second case keeps
        // one that has finished since: its card is needed for the closing. A quest in play now but
        // last viewed as ReadyToBegin is listed too, and appears as new.
        if (quest->State() != QuestState::PrehistoryExecuted &&
            quest->LastViewedState().State != QuestState::PrehistoryExecuted)
            continue;
        // Idx counts the items made, not the quests looked at: if the first quest is skipped, the
        // second gets 0. The sort below does not renumber, so Idx can differ from the place in the
        // list.
        items.push_back(_instantiator->Create<QuestItem>(static_cast<int>(items.size()), quest,
                                                         QuestItem::StartCallback(this, &QuestsPage::OnStart)));
    }
    // Higher types come first, and equal ones keep the order of the active quests: types 0, 2, 0,
    // 1 become 2, 1, 0, 0, with the two zeros in their former order.
    std::ranges::stable_sort(items, std::greater{}, [](const Ref<QuestItem>& item) { return item->Def->Type; });
    for (const Ref<QuestItem>& item : items)
        QuestItems->Add(item);
    HasQuests->SetValue(!items.empty());
    if (items.empty())
        QuestItems->Add(_instantiator->Create<NoQuestsItem>());
}

Task<> QuestsPage::AnimateOldItems() {
    try {
        // The closings are all started before the wait, so they play side by side and not one
        // after another.
        std::vector<Task<>> closings;
        for (const Ref<QuestItemBase>& item : QuestItems->Items())
            closings.push_back(Closing(item));
        co_await WhenAll(std::move(closings));
        // Comes after the wait, so the quests stay in the model until their closings have played.
        // Only the model is cleared: the cards remain in QuestItems until the next Build.
        _questsController->RemoveFinishedQuests();
    } catch (const std::exception& error) {
        Log::Exception(error);
    }
}

Task<> QuestsPage::AnimateNewItems() {
    try {
        std::vector<Task<>> appearings;
        for (const Ref<QuestItemBase>& item : QuestItems->Items())
            appearings.push_back(Appearing(item));
        // By now each item has compared its quest with the last viewed state, as that happens
        // before an item's first wait. Marking earlier would make no quest look new; marking after
        // the animations would leave them unmarked while the appearings play.
        for (const Ref<QuestData>& quest : _questsData->ActiveQuests->Items())
            quest->MarkViewed();
        co_await WhenAll(std::move(appearings));
    } catch (const std::exception& error) {
        Log::Exception(error);
    }
}

void QuestsPage::OnSupportClick() {
    // Not awaited: a failure that nobody awaits is logged.
    _support->RunSupportAsync();
}

Task<> QuestsPage::OnQuestItemStartClick(Ref<QuestItem> item) {
    if (_isStarting)
        co_return;
    // Set before the first await, so that a second tap during the load, the flight or the placing
    // of an item returns above.
    _isStarting = true;
    // Resets the flag on each way out, the early returns and exceptions included; left set, it
    // would block further starts from this page.
    const Finally started([this] { _isStarting = false; });
    try {
        // Held through the whole start, so that the check after the load asks the same window the
        // tap came from.
        const Ref<DashboardWindow> window = Window();
        const Ref<QuestData> quest = item->Quest;
        // A quest that has finished has no stage left to buy, though its item stays until it has played its closing.
        if (!window || window->IsDestroyed() || item->IsFinished() || quest->State() == QuestState::Finished)
            co_return;
        // Decided once for the whole start. A stage bought earlier but not yet played skips both
        // the check and the flight of the price.
        const bool hasPrice = !quest->CheckScenarioPurchased() && CostOf(*quest->Def);
        if (!CheckPrice(quest, hasPrice))
            co_return;
        // Loaded before anything is paid or hidden, so a cancelled or failed load costs the player
        // nothing.
        const BundlesLoadingRequestResult loaded =
            co_await _bundles->PerformInterruptionLoadRequest({"Quest", quest->Def->Id});
        if (loaded == BundlesLoadingRequestResult::Cancelled || loaded == BundlesLoadingRequestResult::Failed) {
            DestroyWindow();
            co_return;
        }
        // Time has passed during the load, so the window is asked again before the price flies.
        if (!window->CheckActivity())
            co_return;
        {
            // The block ends the lock before the stage starts, since the player has to be able to
            // tap while choosing a decoration.
            DisableAllElementsScope locked;
            if (hasPrice)
                co_await FlyPrice(item);
            co_await HideForStage();
        }
        SendStartFunnel(quest->Def->Id);
        // Read after the awaits, so that it is the stage current at this moment.
        const Ref<QuestScenarioDef> stage = quest->GetCurrentScenario();
        if (!stage)
            throw std::logic_error("Current quest scenario is null. (" + quest->Def->Id + ")");
        // Awaited, so taps on other items are ignored until the selector has closed. The other two
        // kinds only buy and schedule, and return at once.
        if (const auto decoration = stage.As<DecorationQuestScenarioDef>())
            co_await HandleAttemptToStartDecorationQuest(item, decoration);
        else if (stage.Is<FinishDayQuestScenarioDef>())
            HandleAttemptToStartFinishDayQuest(item);
        else if (stage.Is<AnimationQuestScenarioDef>())
            HandleAttemptToStartAnimationQuest(item);
    } catch (const std::exception& error) {
        Log::Exception(error);
    }
}

bool QuestsPage::CheckPrice(const Ref<QuestData>& quest, bool hasPrice) {
    if (!hasPrice)
        return true;
    const Ref<CostDef> cost = CostOf(*quest->Def);
    if (_resources->Get(cost->Type)->HasEnough(cost->Amount))
        return true;
    // Keeps input off from the closing of the dashboard until the command for the next window has
    // been given.
    DisableAllElementsScope locked;
    DestroyWindow();
    // Gold has a dialog of its own, opened with a bank context; the other resources share one
    // window that is told the type.
    if (cost->Type == ResourceType::Gold)
        _commands->Execute<ShowNotEnoughCoinsDialogCommand>(New<BankWindow::BankContext>("QuestItem", nullptr, true));
    else
        _commands->Execute<ShowNotEnoughResourcesWindowCommand>(cost->Type);
    return false;
}

// Moves only the displayed amount. The resource itself is spent later by
// QuestsHelper::PurchaseQuestStage, which is why a decoration left unplaced has to reset the
// display.
Task<> QuestsPage::FlyPrice(Ref<QuestItem> item) {
    const Ref<CostDef> cost = CostOf(*item->Def);
    const int amount = cost->Amount;
    const std::string source = ResourceUtils::GetDefaultTweenTarget(cost->Type);
    co_await _instantiator->Create<ResourceFlowOperation>()
        ->Initialize(Window().As<TansyBrook::Window>())
        .SetEffectKey(ResourceUtils::GetDefaultFlowEffectKey(cost->Type))
        .SetDefaultDuration()
        .SetSource(source)
        .SetTarget(item->PriceTarget())
        .SetResources(_resources->Get(cost->Type)->DisplayAmountProperty, nullptr, amount)
        .AddStartCondition([source] { return TweenTarget::Exists(source); })
        .RunMultipleAsync(amount, PriceFlightInterval, PriceFlightIcons);
}

Task<> QuestsPage::HideForStage() {
    // Declared outside the branch so that it lasts until the window has been deactivated; without
    // main screen elements it stays empty.
    ChangeVisibilityScope hidden;
    if (const Ref<ElementsController> elements = _mainScreen->OpenMainScreenElements())
        hidden = elements->VisibilityScope(false, MainScreenElementType::All);
    // Deactivated and not destroyed, so that the dashboard can come back if no decoration is
    // placed.
    if (const Ref<DashboardWindow> window = Window())
        co_await window->SetActiveAsync(false);
}

// Runs for each stage started, not once per quest, and sends a step for just the two quests named
// here.
void QuestsPage::SendStartFunnel(const std::string& questId) {
    if (!AbTestsData::ENERGY())
        return;
    if (questId == "01_005_Walls")
        _funnel->Send({"ftue_new_meta", 103000});
    else if (questId == "02_001_Breakfast")
        _funnel->Send({"ftue_new_meta", 124000});
}

Task<> QuestsPage::HandleAttemptToStartDecorationQuest(Ref<QuestItem> item, Ref<DecorationQuestScenarioDef> stage) {
    const Ref<QuestData> quest = item->Quest;
    // While this is set, TryStartQuests leaves the quest alone, even once its stage has been
    // bought.
    quest->SetIsDecoring(true);
    bool installed = false;
    {
        // Must run before BuyAndStart below, which is why the block ends first: with the flag
        // still set, TryStartQuests would pass the quest over.
        const Finally notDecoring([this, quest] {
            _slotsController->SlotInstalling.UnsubscribeAll(this);
            quest->SetIsDecoring(false);
        });
        // Subscribed before the selector opens, so that no installation is missed.
        BuyWithItem(quest, stage->Slot);
        installed = co_await ProcessQuestStageActivity(stage);
    }
    if (installed) {
        DestroyWindow();
        // If an item was placed, the stage is normally bought by now and this only starts it. A
        // stage without a slot raises no installation and is paid for here.
        BuyAndStart(quest);
        co_return;
    }
    // Nothing was placed, so nothing is spent: the counter shows the real amount again.
    if (const Ref<CostDef> cost = CostOf(*quest->Def))
        _resources->Get(cost->Type)->ResetDisplayAmount();
    if (const Ref<DashboardWindow> window = Window())
        co_await window->SetActiveAsync(true);
}

Task<bool> QuestsPage::ProcessQuestStageActivity(Ref<DecorationQuestScenarioDef> stage) {
    if (!stage)
        throw std::invalid_argument("There is no decoration stage to start (decorationScenario)");
    // Nothing has to be placed, so the stage counts as installed and the caller buys it straight
    // away.
    if (stage->Slot.empty())
        co_return true;
    const Ref<SlotData> slot = _slotsData->GetSlot(stage->Slot);
    if (!slot)
        throw std::invalid_argument("The stage " + stage->Path + " names the unknown slot " + stage->Slot);
    _slotsController->TryUnlockSlots();
    co_return co_await _commands->ExecuteAsync<StartSlotUpgradingCommand>(slot);
}

void QuestsPage::BuyWithItem(const Ref<QuestData>& quest, const std::string& slotId) {
    // The stage is bought as its item is placed, so that the save of the item holds the stage and its price too: a
    // quit or a kill before the selector has closed keeps all three or none.
    _slotsController->SlotInstalling.Subscribe(this, [this, quest, slotId](const std::string& installed) {
        // Items placed in other slots do not count. Placing a second item in this slot costs
        // nothing more, as the stage is already bought.
        if (installed == slotId && quest->IsDecoring())
            QuestsHelper::PurchaseQuestStage(quest, *_resources, *_questsController);
    });
}

void QuestsPage::HandleAttemptToStartFinishDayQuest(const Ref<QuestItem>& item) {
    // The day is completed as the stage ends, in the save of its quest's end (QuestPlayer).
    DestroyWindow();
    BuyAndStart(item->Quest);
}

void QuestsPage::HandleAttemptToStartAnimationQuest(const Ref<QuestItem>& item) {
    DestroyWindow();
    BuyAndStart(item->Quest);
}

// The order matters: TryStartQuests passes over a stage that is not bought. It looks at all active
// quests, so it may schedule stages of others as well.
void QuestsPage::BuyAndStart(const Ref<QuestData>& quest) {
    DisableAllElementsScope locked;
    QuestsHelper::PurchaseQuestStage(quest, *_resources, *_questsController);
    _questsController->TryStartQuests();
}

void QuestsPage::DestroyWindow() const {
    // The window can already be gone, in which case there is nothing to do and callers need no
    // check.
    if (const Ref<DashboardWindow> window = Window())
        window->Destroy();
}

} // namespace TansyBrook
