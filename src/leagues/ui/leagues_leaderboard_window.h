// The main league screen: the ladder of leagues, the room of the current season with its zones, the time the season
// has left, and the rewards of a place on a tap.
#pragma once

#include <string>

#include "binding/collection.h"
#include "binding/linked_context.h"
#include "binding/property.h"
#include "defs/records/reward_def.h"
#include "runtime/tasks/cancellation.h"
#include "runtime/types/container.h"
#include "ui/windows/window.h"

namespace TansyBrook {

class CommandExecutor;
class ILocalizationService;
class ITimeProvider;
class IWindowsService;
class LeaguesController;
class LeaguesData;

/// One member of the room, in the server's order.
class LeaguesPlayerItem final : public Context, public virtual ISceneObjectLinkedContext {
    DESCRIBED(LeaguesPlayerItem);

public:
    LeaguesPlayerItem(int place, int score, std::string name, bool isLocalPlayer, bool hasSubscription,
                      std::string promotionStatus);

    int Place() const { return PlaceProperty->GetValue(); }
    void OnPlaceButtonClick() { PlaceButtonClicked.Raise(Ref<LeaguesPlayerItem>(this)); }

    const Ref<Property<int>> PlaceProperty = New<Property<int>>();
    const Ref<Property<int>> ScoreProperty = New<Property<int>>();
    const std::string Name;
    const bool IsLocalPlayer;
    const bool HasSubscription;
    /// "Promoted", "Remained" or "Demoted".
    const std::string PromotionStatus;
    // Triggers of the entry's hide and show, played when the player's place changed since it was last shown.
    const Ref<Property<bool>> PlayHidedAnimationProperty = New<Property<bool>>();
    const Ref<Property<bool>> PlayShowingAnimationProperty = New<Property<bool>>();

    Event<Ref<LeaguesPlayerItem>> PlaceButtonClicked;
};

/// One rung of the ladder.
class LeagueItem final : public Context, public virtual ISceneObjectLinkedContext {
    DESCRIBED(LeagueItem);

public:
    LeagueItem(std::string name, std::string icon) : Name(std::move(name)), Icon(std::move(icon)) {}

    /// A text key.
    const std::string Name;
    const std::string Icon;
    const Ref<Property<bool>> IsCurrentProperty = New<Property<bool>>();
    const Ref<Property<bool>> IsLockedProperty = New<Property<bool>>();
};

class TooltipRewardItem final : public Context {
    DESCRIBED(TooltipRewardItem);

public:
    TooltipRewardItem(std::string icon, int amount) : Icon(std::move(icon)), Amount(amount) {}

    const std::string Icon;
    const int Amount;
};

/// What a place wins, pointing at the place that was tapped. Any input hides it.
class RewardTooltipPanel final : public Context {
    DESCRIBED(RewardTooltipPanel);

public:
    void Show(const Weak<SceneObject>& target, const RewardList& rewards);
    void Hide() { IsVisibleProperty->SetValue(false); }
    void OnAnyInput() { Hide(); }
    /// Hidden, empty and pointing nowhere.
    void Clear();

    const Ref<Collection<TooltipRewardItem>> Rewards = New<Collection<TooltipRewardItem>>();
    const Ref<Property<bool>> IsVisibleProperty = New<Property<bool>>();
    const Ref<Property<Weak<SceneObject>>> TargetProperty = New<Property<Weak<SceneObject>>>();
};

class LeaguesLeaderboardWindow final : public Window {
    DESCRIBED(LeaguesLeaderboardWindow);

public:
    static constexpr char Template[] = "UI/Leagues/LeaguesLeaderboardWindow";
    /// Seconds after the season's end before the board asks for the closed room.
    static constexpr double SeasonEndAutoUpdateDelay = 2;
    static constexpr char PromotedStatusName[] = "Promoted";
    static constexpr char RemainedStatusName[] = "Remained";
    static constexpr char DemotedStatusName[] = "Demoted";

    LeaguesLeaderboardWindow();

    /// The zone of the row at `index` (0-based) for the zones of a league.
    static std::string ZoneStatus(int index, int promotionZone, int demotionZone);

    /// Redraws the board and loads the room again; the league-change step calls it after it closed a season.
    void UpdateData();
    void OnCloseButtonClick() { Destroy(); }
    Task<> OnStartGameButtonClick();
    Task<> OnInfoButtonClick();
    void Dispose() override;

    /// The season's end in the game clock's seconds.
    int SeasonEndTime() const;
    int PromotionZone() const { return _promotionZone; }
    int DemotionZone() const { return _demotionZone; }

    const Ref<Collection<LeaguesPlayerItem>> Players = New<Collection<LeaguesPlayerItem>>();
    const Ref<Collection<LeagueItem>> Leagues = New<Collection<LeagueItem>>();
    const Ref<Property<bool>> IsLoadingProperty = New<Property<bool>>();
    const Ref<Property<bool>> IsRegisteredInSeasonProperty = New<Property<bool>>();
    const Ref<Property<bool>> ShowTimerProperty = New<Property<bool>>();
    const Ref<Property<Weak<SceneObject>>> ScrollItemProperty = New<Property<Weak<SceneObject>>>();
    const Ref<Property<std::string>> CurrentLeagueNameProperty = New<Property<std::string>>();
    const Ref<Property<Weak<SceneObject>>> ScrollLeagueItemProperty = New<Property<Weak<SceneObject>>>();
    const Ref<Property<bool>> ShowDemotionZoneProperty = New<Property<bool>>();
    const Ref<Property<bool>> ShowPromotionZoneProperty = New<Property<bool>>();
    /// Written by the list while it scrolls.
    const Ref<Property<bool>> IsPlayersListScrollingProperty = New<Property<bool>>();
    const Ref<Property<std::string>> TipTextProperty = New<Property<std::string>>();
    const Ref<RewardTooltipPanel> RewardTooltip = New<RewardTooltipPanel>();

private:
    void Setup() override;
    void OnActiveChanged(bool isActive) override;
    int CurrentLeagueIndex() const;
    void ClearPlayers();
    void CancelWork();
    void OnPlaceClicked(Ref<LeaguesPlayerItem> item);
    Task<> LoadLeaderboard(CancellationToken token);
    Task<> ReloadAfterSeasonEnd(CancellationToken token);
    Task<> ScrollToCurrentLeague(Ref<LeagueItem> item, CancellationToken token);
    Task<> ScrollToPlayer(CancellationToken token);
    void ShowNoInternet(std::string errorCode);

    Inject<LeaguesController> _leagues;
    Inject<LeaguesData> _data;
    Inject<ITimeProvider> _time;
    Inject<Container> _instantiator;
    Inject<IWindowsService> _windows;
    Inject<CommandExecutor> _commands;
    Inject<ILocalizationService> _localization;
    CancellationSource _updateDataCts;
    int _promotionZone = 0;
    int _demotionZone = 0;
    bool _isInfoWindowOpened = false;
};

} // namespace TansyBrook
