// The two small league windows beside the board: the player's league name and the way out of the leagues, and the
// outcome of a season that closed.
#pragma once

#include <string>

#include "binding/property.h"
#include "ui/windows/window.h"

namespace TansyBrook {

class HistoryWindowManager;
class ILocalizationService;
class IWindowsService;
class LeaguesController;
class LeaguesData;
class PlayerNameService;
struct SeasonResultsData;

/// Renames the player in the leagues, or takes them out of the leagues, which deletes their league account.
class LeaguesInfoWindow final : public Window {
    DESCRIBED(LeaguesInfoWindow);

public:
    static constexpr char Template[] = "UI/Leagues/LeaguesInfoWindow";
    enum class OpenResultType { Closed, AccountDeleted };

    LeaguesInfoWindow();

    /// The leagues are open to the player, who has an id and a league name.
    bool CheckSignedIn() const;
    /// Ends when the window is gone.
    Task<OpenResultType> WaitForResult();
    /// Stores the trimmed name, and sends nothing: the next save of the season carries it.
    void OnDoneButtonClick();
    Task<> OnExitLeaguesButtonClick();
    void OnCloseButtonClick() { Destroy(); }
    void Dispose() override;

    const Ref<Property<std::string>> InputProperty = New<Property<std::string>>();
    const Ref<Property<bool>> IsValidProperty = New<Property<bool>>();
    const Ref<Property<bool>> IsSignedInProperty = New<Property<bool>>();
    const Ref<Property<bool>> HasInputProperty = New<Property<bool>>();

private:
    void Setup() override;
    void OnInputChanged();
    void Validate();
    Task<> ExitLeagues();

    Inject<LeaguesController> _leagues;
    Inject<LeaguesData> _data;
    Inject<PlayerNameService> _names;
    Inject<IWindowsService> _windows;
    Inject<ILocalizationService> _localization;
    Inject<HistoryWindowManager> _history;
    OpenResultType _result = OpenResultType::Closed;
    bool _isExitLeaguesInProgress = false;
};

/// The league the player reached, their place and what the season's end means for them.
class LeagueSeasonEndWindow final : public Window {
    DESCRIBED(LeagueSeasonEndWindow);

public:
    static constexpr char Template[] = "UI/Leagues/LeagueSeasonEndWindow";
    static constexpr char PromotedMessageKey[] = "ui.leagues.promotedmessage";
    static constexpr char RemainedMessageKey[] = "ui.leagues.remainedmessage";
    static constexpr char DemotedMessageKey[] = "ui.leagues.demotedmessage";

    explicit LeagueSeasonEndWindow(Ref<SeasonResultsData> results);

    /// The message's key for a change of league.
    static const char* MessageKey(int leagueChangeDelta);

    void OnDoneButtonClick() { Destroy(); }
    void OnCloseButtonClick() { Destroy(); }

    std::string CurrentLeagueName;
    std::string CurrentLeagueIcon;
    std::string PreviousLeagueIcon;
    int LeaderboardPlace = 0;
    int LeagueChangeDelta = 0;
    /// Empty when the place wins nothing.
    std::string RewardIcon;
    std::string Message;

private:
    void Setup() override;

    Inject<LeaguesController> _leagues;
    Inject<LeaguesData> _data;
    Inject<ILocalizationService> _localization;
    Ref<SeasonResultsData> _results;
};

} // namespace TansyBrook
