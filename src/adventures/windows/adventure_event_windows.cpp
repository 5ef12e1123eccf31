/*
 * Both windows take an event and its adventure and read their texts from them on demand, while the
 * start window also fills its reward list at construction. The start window subscribes in Setup to
 * the collection of events and to the end time, and drops both subscriptions in Dispose. A change
 * of the end time past expiry makes it close and open the end window with the same two objects.
 * Each window has a flag that is set before it closes, so a repeated signal starts nothing twice.
 */
#include "adventures/windows/adventure_event_windows.h"

#include <algorithm>

#include "adventures/events/adventure_event_commands.h"
#include "adventures/items/picture_rewards_filter.h"
#include "adventures/loading/adventure_loader.h"
#include "core/commands/command_executor.h"
#include "core/logging/log.h"
#include "defs/adventures/adventures_def.h"
#include "model/adventures/adventure_event_data.h"
#include "model/adventures/adventures_data.h"
#include "model/liveops/events_data.h"
#include "model/rewards/reward_def_utils.h"
#include "rewards/reward_item.h"
#include "runtime/types/describe.h"
#include "ui/windows/windows_service.h"

namespace TansyBrook {

namespace {

std::string IconOf(const Ref<AdventureData>& adventure) {
    return adventure && adventure->Def ? adventure->Def->Icon : std::string();
}

// Builds a text key, not the text itself: prefix "adventures.name." and id "forest" give
// "adventures.name.forest". Without data or definition it is empty, not a bare prefix.
std::string KeyOf(const Ref<AdventureData>& adventure, std::string_view prefix) {
    if (!adventure || !adventure->Def)
        return {};
    // The view is copied into a string first, because a string_view can't be joined to a string
    // with +.
    return std::string(prefix) + adventure->Def->Id;
}

} // namespace

DESCRIBE(AdventureEventStartWindow, Window) {
    PROPERTY(Name);
    PROPERTY(Description);
    PROPERTY(Icon);
    PROPERTY(Rewards);
    PROPERTY(EventEndTime);
    PROPERTY(IsRewardAcquired);
    COMMAND(OnLoadAdventureButtonClick);
    COMMAND(OnCloseButtonClick);
}

DESCRIBE(AdventureEventEndWindow, Window) {
    PROPERTY(Name);
    PROPERTY(Icon);
    PROPERTY(EventEndTime);
    PROPERTY(IsRewardAcquired);
    COMMAND(OnContinueButtonClick);
    COMMAND(OnCloseButtonClick);
}

AdventureEventStartWindow::AdventureEventStartWindow(Ref<AdventureEventData> eventData, Ref<AdventureData> adventure)
    : Window(Template), _eventData(std::move(eventData)), _adventure(std::move(adventure)) {
    // Tests the members, since the parameters were moved from above. The check must stay ahead of
    // CollectRewards, which dereferences Def unchecked.
    if (_adventure && _adventure->Def) {
        for (const Ref<RewardItem>& reward : CollectRewards(*_adventure))
            Rewards->Add(reward);
    }
}

// The adventure must have a definition. The order is fixed: completion rewards as defined, then
// the picture item at the end.
std::vector<Ref<RewardItem>> AdventureEventStartWindow::CollectRewards(const AdventureData& adventure) {
    std::vector<Ref<RewardItem>> items;
    const AdventureDef& def = *adventure.Def;
    for (const Ref<RewardDef>& reward : def.CompletionReward)
        items.push_back(New<RewardItem>(reward));
    // The filter gets the unpacked list of all the adventure's rewards, not just the completion
    // ones.
    const RewardList unpacked = RewardDefUtils::Unpack(def.GetAllRewards());
    RewardList pictures;
    std::ranges::copy(AdventurePuctureRewardsTracker::FilterRewards(unpacked), std::back_inserter(pictures));
    // Pictures share one item however many there are: two completion rewards and three pictures
    // give three items, and with no pictures there are two, with no empty collection shown.
    if (!pictures.empty()) {
        const auto collection = New<CollectionRewardDef>();
        collection->Rewards = std::move(pictures);
        items.push_back(New<RewardItem>(collection));
    }
    return items;
}

std::string AdventureEventStartWindow::Name() const {
    return KeyOf(_adventure, "adventures.name.");
}

std::string AdventureEventStartWindow::Description() const {
    return KeyOf(_adventure, "adventures.description.");
}

std::string AdventureEventStartWindow::Icon() const {
    return IconOf(_adventure);
}

int AdventureEventStartWindow::EventEndTime() const {
    return _eventData->EndTime();
}

bool AdventureEventStartWindow::IsRewardAcquired() const {
    return _adventure && _adventure->IsRewardAcquired;
}

void AdventureEventStartWindow::Setup() {
    Window::Setup();
    _eventsData->Events->OnAfterCollectionChange.Subscribe(this, &AdventureEventStartWindow::OnEventsChanged);
    _eventData->EndTimeProperty->OnChange.Subscribe(this, &AdventureEventStartWindow::OnEndTimeChanged);
}

void AdventureEventStartWindow::Dispose() {
    Window::Dispose();
    _eventsData->Events->OnAfterCollectionChange.UnsubscribeAll(this);
    _eventData->EndTimeProperty->OnChange.UnsubscribeAll(this);
}

void AdventureEventStartWindow::OnEventsChanged() {
    if (!_eventsData->FindAdventureData())
        Destroy();
}

// Fires on each change of the end time, so an extension that leaves time on the clock does
// nothing. The other two tests keep a closed or already replaced window from opening an end
// window.
void AdventureEventStartWindow::OnEndTimeChanged() {
    if (_eventData->IsDurationExpired() && !_isReplaced && !IsDestroyed())
        ReplaceWithEndWindow();
}

Task<> AdventureEventStartWindow::ReplaceWithEndWindow() {
    // Set before Destroy and the first await, so a further change of the end time meanwhile finds
    // it set.
    _isReplaced = true;
    try {
        Destroy();
        co_await _windows->GetScreen<AdventureEventEndWindow>(_eventData, _adventure)->CreateAndActivateAsync();
    } catch (const std::exception& error) {
        // OnEndTimeChanged drops the task, so a failure to open the end window would have no one
        // to catch it; it is logged here instead.
        Log::Exception(error);
    }
}

void AdventureEventStartWindow::OnLoadAdventureButtonClick() {
    if (!_adventure || !_adventure->Def)
        return;
    // The loader shows its own loading screen, and closes whatever else is open.
    _loader->LoadAsync(_adventure->Def->Id);
    // The load is not awaited: the window closes at once, whatever becomes of the loading.
    Destroy();
}

AdventureEventEndWindow::AdventureEventEndWindow(Ref<AdventureEventData> eventData, Ref<AdventureData> adventure)
    : Window(Template), _eventData(std::move(eventData)), _adventure(std::move(adventure)) {}

std::string AdventureEventEndWindow::Name() const {
    return KeyOf(_adventure, "adventures.name.");
}

std::string AdventureEventEndWindow::Icon() const {
    return IconOf(_adventure);
}

int AdventureEventEndWindow::EventEndTime() const {
    return _eventData->EndTime();
}

bool AdventureEventEndWindow::IsRewardAcquired() const {
    return _adventure && _adventure->IsRewardAcquired;
}

Task<> AdventureEventEndWindow::DestroyAndFinishEvent() {
    if (_isFinishing)
        co_return;
    // Raised before Destroy and the await, so a press on the other button returns above and the
    // command can't be sent twice.
    _isFinishing = true;
    Destroy();
    if (!IsRewardAcquired())
        co_await _commandExecutor->ExecuteAsync<FinishExpiredAdventureEventCommand>(_eventData, _adventure);
}

} // namespace TansyBrook
