/*
 * Draws the league board and keeps it current while the window is active. Activation runs
 * UpdateData, which resets the rows, works out the current league and its zones, and starts the
 * loading, scrolling and delayed reload under one shared cancellation token. LoadLeaderboard turns
 * the server's answer into rows using those zones, then starts the scroll to the player and runs
 * the league-change task. Deactivation, disposal or a failed load cancels the token, and the tasks
 * check it after their waits before touching the board.
 */
#include "leagues/ui/leagues_leaderboard_window.h"

#include <algorithm>

#include "core/commands/command_executor.h"
#include "core/logging/log.h"
#include "core/time/time_provider.h"
#include "defs/leagues/leagues_def.h"
#include "leagues/leagues_controller.h"
#include "leagues/ui/leagues_info_windows.h"
#include "leagues/ui/notify_league_change_task.h"
#include "library/show_levels_feed_window_command.h"
#include "model/leagues/leagues_data.h"
#include "model/rewards/reward_def_utils.h"
#include "notices/simple_notices.h"
#include "runtime/types/describe.h"
#include "services/localization/localization_service.h"
#include "ui/windows/windows_service.h"

namespace TansyBrook {

DESCRIBE(LeaguesPlayerItem, Context, ISceneObjectLinkedContext) {
    PROPERTY(PlaceProperty);
    PROPERTY(ScoreProperty);
    PROPERTY(Name);
    PROPERTY(IsLocalPlayer);
    PROPERTY(HasSubscription);
    PROPERTY(PromotionStatus);
    PROPERTY(PlayHidedAnimationProperty);
    PROPERTY(PlayShowingAnimationProperty);
    COMMAND(OnPlaceButtonClick);
}

DESCRIBE(LeagueItem, Context, ISceneObjectLinkedContext) {
    PROPERTY(Name);
    PROPERTY(Icon);
    PROPERTY(IsCurrentProperty);
    PROPERTY(IsLockedProperty);
}

DESCRIBE(TooltipRewardItem, Context) {
    PROPERTY(Icon);
    PROPERTY(Amount);
}

DESCRIBE(RewardTooltipPanel, Context) {
    PROPERTY(Rewards);
    PROPERTY(IsVisibleProperty);
    PROPERTY(TargetProperty);
    COMMAND(OnAnyInput);
}

DESCRIBE(LeaguesLeaderboardWindow, Window) {
    PROPERTY(Players);
    PROPERTY(Leagues);
    PROPERTY(SeasonEndTime);
    PROPERTY(IsLoadingProperty);
    PROPERTY(IsRegisteredInSeasonProperty);
    PROPERTY(ShowTimerProperty);
    PROPERTY(ScrollItemProperty);
    PROPERTY(CurrentLeagueNameProperty);
    PROPERTY(ScrollLeagueItemProperty);
    PROPERTY(ShowDemotionZoneProperty);
    PROPERTY(ShowPromotionZoneProperty);
    PROPERTY(IsPlayersListScrollingProperty);
    PROPERTY(TipTextProperty);
    PROPERTY(RewardTooltip);
    COMMAND(OnCloseButtonClick);
    COMMAND(OnStartGameButtonClick);
    COMMAND(OnInfoButtonClick);
}

LeaguesPlayerItem::LeaguesPlayerItem(int place, int score, std::string name, bool isLocalPlayer, bool hasSubscription,
                                     std::string promotionStatus)
    : Name(std::move(name)),
      IsLocalPlayer(isLocalPlayer),
      HasSubscription(hasSubscription),
      PromotionStatus(std::move(promotionStatus)) {
    PlaceProperty->SetValue(place);
    ScoreProperty->SetValue(score);
}

// The target is set before the panel becomes visible, so it does not appear at the place tapped
// before. Clearing the list first makes a second tap replace the rewards rather than add to them.
void RewardTooltipPanel::Show(const Weak<SceneObject>& target, const RewardList& rewards) {
    TargetProperty->SetValue(target);
    IsVisibleProperty->SetValue(true);
    Rewards->Clear();
    for (const Ref<RewardDef>& reward : rewards)
        Rewards->Add(New<TooltipRewardItem>(RewardDefUtils::GetDefaultIconName(reward), reward->Amount()));
}

void RewardTooltipPanel::Clear() {
    Hide();
    Rewards->Clear();
    TargetProperty->SetValue({});
}

LeaguesLeaderboardWindow::LeaguesLeaderboardWindow() : Window(Template) {}

void LeaguesLeaderboardWindow::Setup() {
    Window::Setup();
    // Rungs keep the order of the definitions, so a rung's position is also its league index;
    // UpdateData relies on that. Clearing first keeps a repeated Setup from doubling them.
    Leagues->Clear();
    for (const Ref<LeagueDef>& league : _data->Def()->Leagues)
        Leagues->Add(New<LeagueItem>(league->Name(), league->Icon));
}

// Both zones are exclusive bounds on the 0-based index. With zones 3 and 7, rows 0 to 2 are
// promoted, 3 to 6 remain and 7 onwards are demoted.
std::string LeaguesLeaderboardWindow::ZoneStatus(int index, int promotionZone, int demotionZone) {
    if (index < promotionZone)
        return PromotedStatusName;
    if (index < demotionZone)
        return RemainedStatusName;
    return DemotedStatusName;
}

int LeaguesLeaderboardWindow::SeasonEndTime() const {
    const auto& season = _data->CurrentSeasonData;
    return (season ? season->SeasonEndTime : 0) + _time->TimeShift();
}

int LeaguesLeaderboardWindow::CurrentLeagueIndex() const {
    const int count = static_cast<int>(_data->Def()->Leagues.size());
    // The inner max keeps the upper bound from falling below the lower one, which std::clamp
    // requires; with no leagues the index is 0. With 5 leagues, a stored index of 9 becomes 4.
    return std::clamp(_data->CurrentLeagueIdx(), 0, std::max(count - 1, 0));
}

void LeaguesLeaderboardWindow::OnActiveChanged(bool isActive) {
    Window::OnActiveChanged(isActive);
    if (isActive)
        UpdateData();
    else
        CancelWork();
}

void LeaguesLeaderboardWindow::CancelWork() {
    _updateDataCts.Cancel();
}

void LeaguesLeaderboardWindow::ClearPlayers() {
    // Handlers come off before the rows are dropped, so a row still held elsewhere cannot call
    // back into this window.
    for (const Ref<LeaguesPlayerItem>& item : Players->Items())
        item->PlaceButtonClicked.UnsubscribeAll(this);
    Players->Clear();
}

void LeaguesLeaderboardWindow::UpdateData() {
    // Every task started below gets this token, so one CancelWork reaches them all.
    const CancellationToken token = _updateDataCts.Restart();
    ClearPlayers();
    const bool isRegistered = _leagues->IsRegisteredInSeason();
    IsRegisteredInSeasonProperty->SetValue(isRegistered);
    ShowTimerProperty->SetValue(isRegistered);

    const int current = CurrentLeagueIndex();
    CurrentLeagueNameProperty->SetValue(_data->GetLeagueDef(current)->Name());
    // Kept in members because the rows are built later, when the load answers, and again by the
    // reload after the season's end.
    _promotionZone = LeaguesData::GetZoneSafe(_data->PromotionZones, current);
    _demotionZone = LeaguesData::GetZoneSafe(_data->DemotionZones, current);
    ShowPromotionZoneProperty->SetValue(_promotionZone > 0);

    for (int i = 0; i < Leagues->Count(); ++i) {
        const Ref<LeagueItem> item = Leagues->At(i);
        // With the player in league 2, rungs 0 and 1 are open, 2 is current and 3 onwards are
        // locked.
        item->IsLockedProperty->SetValue(current < i);
        item->IsCurrentProperty->SetValue(i == current);
        if (i == current)
            ScrollToCurrentLeague(item, token);
    }

    // Neither task is awaited: the load fills the board while the other sleeps until the season is
    // over. A player outside the season keeps the empty list and asks the server for nothing.
    if (isRegistered) {
        LoadLeaderboard(token);
        ReloadAfterSeasonEnd(token);
    }
    TipTextProperty->SetValue(isRegistered ? "ui.leagues.leaderboardtiptimer" : "ui.leagues.leaderboardtip");
    // The rows were cleared above, so a tooltip still open would point at a row that is gone.
    RewardTooltip->Hide();
}

void LeaguesLeaderboardWindow::ShowNoInternet(std::string errorCode) {
    CancelWork();
    _windows->GetScreen<NoInternetWindow>(std::move(errorCode))->Activate();
    Destroy();
}

Task<> LeaguesLeaderboardWindow::LoadLeaderboard(CancellationToken token) {
    if (token.IsCancelled())
        co_return;
    IsLoadingProperty->SetValue(true);
    // The request takes no token, so a cancellation is noticed only once it has answered. The
    // loading flag is lowered before that check, or a cancelled load would leave it raised.
    const LoadResponse response = co_await _leagues->LoadAsync();
    IsLoadingProperty->SetValue(false);
    if (token.IsCancelled())
        co_return;
    if (response.status == ResponseStatus::Error) {
        ShowNoInternet("LLLE: " + response.message);
        co_return;
    }

    // Rows can be present again by now: the reload after the season's end comes here without
    // passing through UpdateData, and would otherwise append to the old list.
    ClearPlayers();
    const std::string userId = _leagues->UserId();
    int index = 0;
    for (const UserData& user : response.users.value_or(std::vector<UserData>())) {
        const bool isLocal = user.id == userId;
        // The player's own row takes the locally stored name, so a rename shows even if the server
        // has yet to receive it.
        const auto item =
            New<LeaguesPlayerItem>(index + 1, user.score, isLocal ? _data->PlayerName : user.nickname, isLocal,
                                   user.user_data.hasSubscription, ZoneStatus(index, _promotionZone, _demotionZone));
        item->PlaceButtonClicked.Subscribe(this, &LeaguesLeaderboardWindow::OnPlaceClicked);
        Players->Add(item);
        ++index;
    }
    // Shown only if some row falls in the zone: with a bound of 7, seven players leave it empty
    // and an eighth is demoted.
    ShowDemotionZoneProperty->SetValue(_demotionZone < Players->Count());
    ScrollToPlayer(token);

    if (token.IsCancelled())
        co_return;
    // It shows a season that closed with this answer, and does nothing otherwise.
    co_await _instantiator->Create<NotifyLeagueChangeTask>()->RunAsync({}, {});
}

Task<> LeaguesLeaderboardWindow::ReloadAfterSeasonEnd(CancellationToken token) {
    // With 60 seconds left this waits 62; for a season already over, the negative remainder counts
    // as 0 and the wait is 2.
    const double wait = std::max(SeasonEndTime() - _time->GetUtcTime(), 0) + SeasonEndAutoUpdateDelay;
    try {
        co_await Delay(wait, token);
    } catch (const OperationCancelled&) {
        co_return;
    }
    // Asked again because the registration may have changed during the wait.
    if (_leagues->IsRegisteredInSeason())
        co_await LoadLeaderboard(token);
}

Task<> LeaguesLeaderboardWindow::ScrollToCurrentLeague(Ref<LeagueItem> item, CancellationToken token) {
    try {
        // The rung may have no scene object yet, and there is nothing to scroll to until it does.
        // The lambda holds its own reference to the item across the wait.
        co_await WaitUntil([item] { return static_cast<bool>(item->SceneObject()); }, token);
    } catch (const OperationCancelled&) {
        co_return;
    }
    if (!token.IsCancelled())
        ScrollLeagueItemProperty->SetValue(item->SceneObject());
}

Task<> LeaguesLeaderboardWindow::ScrollToPlayer(CancellationToken token) {
    try {
        // The rows have only just been added, so a frame passes before their scene objects are
        // read.
        co_await NextFrame(token);
        if (Players->Count() == 0)
            co_return;
        Ref<LeaguesPlayerItem> local;
        for (const Ref<LeaguesPlayerItem>& item : Players->Items()) {
            if (item->IsLocalPlayer) {
                local = item;
                break;
            }
        }
        if (!local)
            co_return;
        ScrollItemProperty->SetValue(local->SceneObject());
        const auto& season = _data->CurrentSeasonData;
        if (!season)
            co_return;
        // A place of 0 means none was shown before, so the first showing animates too. Going from
        // 5 to 3 animates and stores 3; the next load at 3 only scrolls.
        const int previous = season->LastDisplayedLeaderboardPlace;
        season->LastDisplayedLeaderboardPlace = local->Place();
        if (previous != 0 && previous == local->Place())
            co_return;
        // The row is hidden first and shown again only when the list has stopped scrolling, so the
        // second animation plays with the row in its final position.
        local->PlayHidedAnimationProperty->SetValue(true);
        co_await WaitWhile([this] { return IsPlayersListScrollingProperty->GetValue(); }, token);
        local->PlayShowingAnimationProperty->SetValue(true);
    } catch (const OperationCancelled&) {
    }
}

void LeaguesLeaderboardWindow::OnPlaceClicked(Ref<LeaguesPlayerItem> item) {
    // Place 1 is entry 0 of the league's places. A place below 1 is ignored, and a place without a
    // definition opens no tooltip.
    const int index = item->Place() - 1;
    if (index < 0)
        return;
    const Ref<LeaguePlaceDef> place = _data->GetLeagueDef(CurrentLeagueIndex())->GetPlaceDef(index);
    if (place)
        RewardTooltip->Show(item->SceneObject(), place->Rewards);
}

Task<> LeaguesLeaderboardWindow::OnStartGameButtonClick() {
    // The board closes only after the command has finished; if it throws, the board stays open.
    co_await _commands->ExecuteAsync<ShowLevelsFeedWindowCommand>();
    Destroy();
}

Task<> LeaguesLeaderboardWindow::OnInfoButtonClick() {
    if (_isInfoWindowOpened)
        co_return;
    // Keeps a second tap from opening another info window while the first is awaited. A deleted
    // account closes the board as well, since the player has left the leagues.
    _isInfoWindowOpened = true;
    const Finally cleared([this] { _isInfoWindowOpened = false; });
    try {
        const Ref<LeaguesInfoWindow> window = _windows->GetScreen<LeaguesInfoWindow>();
        window->Activate();
        if (co_await window->WaitForResult() == LeaguesInfoWindow::OpenResultType::AccountDeleted)
            Destroy();
    } catch (const std::exception& error) {
        Log::Exception(error);
    }
}

void LeaguesLeaderboardWindow::Dispose() {
    Window::Dispose();
    CancelWork();
    ClearPlayers();
    RewardTooltip->Clear();
}

} // namespace TansyBrook
