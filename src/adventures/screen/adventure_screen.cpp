/*
 * Shows the state of a running adventure over its level and turns button presses into windows and
 * commands. Setup fills the resource and event bars, then listens to the quests processor: a
 * started quest gets a short-lived note, a completed one lights the badge. Each note lives in its
 * own ShowQuestNotification task, which adds it, removes it and disposes its item. Opening the
 * quests window puts the badge out again. InstallAdventureScreenFactories binds the factories the
 * screen draws on, so it belongs before the screen's first use of them.
 */
#include "adventures/screen/adventure_screen.h"

#include <algorithm>

#include "adventures/drops/items_drop_visualizer.h"
#include "adventures/items/item_converter.h"
#include "adventures/items/items_window.h"
#include "adventures/quests/adventure_quests_processor.h"
#include "adventures/screen/adventure_quest_item.h"
#include "adventures/screen/hint_screen.h"
#include "adventures/screen/objective_item.h"
#include "adventures/screen/quest_windows.h"
#include "adventures/windows/adventure_commands.h"
#include "adventures/windows/adventure_windows.h"
#include "core/commands/command_executor.h"
#include "core/logging/log.h"
#include "defs/adventures/adventures_def.h"
#include "main_screen/entry_points.h"
#include "main_screen/resource_bar_component.h"
#include "model/adventures/adventures_data.h"
#include "rooms/world_ui/bubbles.h"
#include "runtime/types/container.h"
#include "runtime/types/describe.h"
#include "ui/windows/windows_service.h"

namespace TansyBrook {

namespace {

constexpr char EventBarPlacement[] = "Adventure";

} // namespace

DESCRIBE(AdventureScreen, Window) {
    PROPERTY(ResourceBar);
    PROPERTY(EventBarVariableContext);
    PROPERTY(QuestNotifications);
    PROPERTY(HasQuestNotificationProperty);
    PROPERTY(CanConvertProperty);
    PROPERTY(ItemsDropVisualizer);
    COMMAND(OnQuestsButtonClick);
    COMMAND(OnItemsButtonClick);
    COMMAND(OnHomeButtonClick);
    COMMAND(OnBackButtonClick);
}

void AdventureScreen::Setup() {
    // Before the template binds it.
    CanConvertProperty = _converter->CanConvertProperty;
    Window::Setup();
    _resourceBar = _instantiator->Create<ResourceBarComponent>();
    EventBarVariableContext->SetValue(_eventBars->CreateEventBar(EventBarPlacement));
    // A reward that waited from an earlier visit is worth the badge; this never takes the badge away.
    const auto& quests = _adventure->Quests->Items();
    // QuestCompleted tells only of quests that complete while the screen listens, so finished ones
    // are searched for here. One unclaimed reward is enough, and with no quests the result is
    // false.
    if (std::ranges::any_of(quests, [](const Ref<AdventureQuestData>& quest) {
            return quest->State() == AdventureQuestState::Completed && quest->HaveReward() && !quest->IsRewardTaken();
        }))
        HasQuestNotificationProperty->SetValue(true);
    _quests->QuestStarted.Subscribe(this, &AdventureScreen::OnQuestStarted);
    _quests->QuestCompleted.Subscribe(this, &AdventureScreen::OnQuestCompleted);
    _quests->ObjectiveCompleted.Subscribe(this, &AdventureScreen::OnObjectiveCompleted);
}

// Undoes Setup. The bars are checked for null because either may not have been created, and the
// unsubscribing keeps the processor from calling a disposed screen.
void AdventureScreen::Dispose() {
    if (const Ref<Context> bar = EventBarVariableContext->Value())
        bar->Dispose();
    EventBarVariableContext->SetValue(nullptr);
    _quests->QuestStarted.UnsubscribeAll(this);
    _quests->QuestCompleted.UnsubscribeAll(this);
    _quests->ObjectiveCompleted.UnsubscribeAll(this);
    if (_resourceBar)
        _resourceBar->Dispose();
    Window::Dispose();
}

// Raised once the start cutscene is over, so the note does not have to compete with it.
void AdventureScreen::OnQuestStarted(Ref<AdventureQuestData> quest) {
    Log::Trace("HandleQuestStart " + quest->Def->Id);
    AddQuestNotification(quest);
}

void AdventureScreen::OnQuestCompleted(Ref<AdventureQuestData> quest) {
    Log::Trace("HandleQuestCompletion " + quest->Def->Id);
    // Set without asking whether the quest has a reward, unlike the search in Setup.
    HasQuestNotificationProperty->SetValue(true);
}

void AdventureScreen::OnObjectiveCompleted(CompletedObjectiveData objective) {
    Log::Trace("HandleObjectiveCompletion " + objective.ToString());
}

void AdventureScreen::AddQuestNotification(const Ref<AdventureQuestData>& quest) {
    // With 2 notes, 2 > 2 is false and the new one makes three; with 3, the oldest goes and the
    // new one makes three again. The count is taken now, while the note itself joins only after
    // its delay.
    if (QuestNotifications->Count() > MaxQuestsNotificationsCount)
        QuestNotifications->RemoveAt(0);
    ShowQuestNotification(_questItems->Create(quest));
}

// Runs unawaited, one task for each started quest, so several notes can overlap, each with its own
// timing: it appears after 0.5 seconds and goes 2.5 seconds later, 3 seconds after the start.
Task<> AdventureScreen::ShowQuestNotification(Ref<AdventureQuestItem> item) {
    co_await Delay(NewQuestNotificationDelay);
    QuestNotifications->Add(item);
    co_await Delay(NewQuestNotificationDuration);
    // A quest that the player opened meanwhile needs no badge.
    if (!item->QuestData->IsViewed())
        HasQuestNotificationProperty->SetValue(true);
    // The note may have left the list already, pushed out by a newer one or cleared by the quests
    // button. Its item is disposed here in each case, which is why those places only remove it.
    QuestNotifications->Remove(item);
    item->Dispose();
}

Task<> AdventureScreen::OnQuestsButtonClick() {
    // The exchange sets the flag and returns its old value, so a press that comes while the window
    // is still opening ends here.
    if (std::exchange(_isQuestsButtonBusy, true))
        co_return;
    try {
        QuestNotifications->Clear();
        const auto& quests = _adventure->Quests->Items();
        // New and Pending quests both count as open. An adventure with no quest records yet gives
        // false and leads to the no-quests window.
        const bool anyOpen = std::ranges::any_of(quests, [](const Ref<AdventureQuestData>& quest) {
            return quest->State() != AdventureQuestState::Completed;
        });
        if (anyOpen)
            co_await _windows->GetScreen<QuestsWindow>()->CreateAndActivateAsync();
        else
            co_await _windows->GetScreen<AdventureNoQuestsWindow>()->CreateAndActivateAsync();
        // Reached only when the window has opened; if that fails, the badge stays lit.
        HasQuestNotificationProperty->SetValue(false);
    } catch (const std::exception& error) {
        Log::Exception(error);
    }
    // Placed after the catch, so the button works again after a logged failure too.
    _isQuestsButtonBusy = false;
}

void AdventureScreen::OnItemsButtonClick() {
    _commands->Execute<ShowItemsWindowCommand>();
}

void AdventureScreen::OnHomeButtonClick() {
    _commands->Execute<UnloadAdventureCommand>();
}

// Only opens the question; leaving is up to that window, whereas the home button leaves without
// asking.
void AdventureScreen::OnBackButtonClick() {
    _windows->GetScreen<ExitAdventureWindow>()->CreateAndActivateAsync();
}

void InstallAdventureScreenFactories(Container& level) {
    level.Bind<AdventureQuestItemFactory>();
    level.Bind<ObjectiveItemFactory>();
    // The level's own, which remembers the pointer of the level's hint.
    level.Bind<PointerBubbleFactory>();
    level.Bind<HintScreenFactory>();
}

Ref<AdventureScreen> ShowAdventureScreen(Container& level) {
    const Ref<AdventureScreen> screen = level.Resolve<IWindowsService>()->GetScreen<AdventureScreen>();
    screen->Activate();
    // Lets the level's other services get this screen as IMainScreen from the container; it is
    // bound only after Activate has returned.
    level.BindInstance(screen).As<IMainScreen>();
    return screen;
}

} // namespace TansyBrook
