/*
 * Runs two small league windows: one edits the player's league name or deletes their league
 * account, the other shows how a season ended. In the first, each edit passes through
 * OnInputChanged to Validate, and Done acts on the verdict left in IsValidProperty. Leaving goes
 * from a dialog through a locked wait on the server to a result, which WaitForResult hands over
 * once the window is destroyed. The second works out what it shows once, in Setup, from the
 * season's results and the league definitions.
 */
#include "leagues/ui/leagues_info_windows.h"

#include <fmt/format.h>

#include <stdexcept>

#include "core/logging/log.h"
#include "defs/leagues/leagues_def.h"
#include "leagues/leagues_controller.h"
#include "leagues/player_name_service.h"
#include "model/leagues/leagues_data.h"
#include "notices/lock_screen.h"
#include "notices/simple_notices.h"
#include "runtime/text/text.h"
#include "runtime/types/describe.h"
#include "services/localization/localization_service.h"
#include "ui/messages/message_windows.h"
#include "ui/windows/history_window_manager.h"
#include "ui/windows/windows_service.h"

namespace TansyBrook {

DESCRIBE(LeaguesInfoWindow, Window) {
    PROPERTY(InputProperty);
    PROPERTY(IsValidProperty);
    PROPERTY(IsSignedInProperty);
    PROPERTY(HasInputProperty);
    COMMAND(OnDoneButtonClick);
    COMMAND(OnExitLeaguesButtonClick);
    COMMAND(OnCloseButtonClick);
}

DESCRIBE(LeagueSeasonEndWindow, Window) {
    PROPERTY(CurrentLeagueName);
    PROPERTY(CurrentLeagueIcon);
    PROPERTY(PreviousLeagueIcon);
    PROPERTY(LeaderboardPlace);
    PROPERTY(LeagueChangeDelta);
    PROPERTY(RewardIcon);
    PROPERTY(Message);
    COMMAND(OnDoneButtonClick);
    COMMAND(OnCloseButtonClick);
}

LeaguesInfoWindow::LeaguesInfoWindow() : Window(Template) {}

// The stored name goes in before the subscription, so filling the field does not count as the
// player's input and leaves HasInputProperty alone. Validate therefore has to be called by hand
// for that first value.
void LeaguesInfoWindow::Setup() {
    Window::Setup();
    InputProperty->SetValue(_data->PlayerName);
    InputProperty->OnChange.Subscribe(this, &LeaguesInfoWindow::OnInputChanged);
    IsSignedInProperty->SetValue(CheckSignedIn());
    Validate();
}

bool LeaguesInfoWindow::CheckSignedIn() const {
    return _data->AreLeaguesAvailable() && !IsBlank(_leagues->UserId()) && !IsBlank(_data->PlayerName);
}

void LeaguesInfoWindow::Validate() {
    IsValidProperty->SetValue(_names->CheckIfNameValid(InputProperty->GetValue()));
}

void LeaguesInfoWindow::OnInputChanged() {
    Validate();
    HasInputProperty->SetValue(true);
}

Task<LeaguesInfoWindow::OpenResultType> LeaguesInfoWindow::WaitForResult() {
    // The result is read only after destruction, so code that changes it must do so before it
    // calls Destroy.
    co_await UntilDestroyed();
    co_return _result;
}

void LeaguesInfoWindow::OnDoneButtonClick() {
    if (!IsValidProperty->GetValue())
        return;
    InputProperty->SetValue(Trim(InputProperty->GetValue()));
    _data->PlayerName = InputProperty->GetValue();
    Destroy();
}

Task<> LeaguesInfoWindow::OnExitLeaguesButtonClick() {
    if (!CheckSignedIn() || _isExitLeaguesInProgress)
        co_return;
    // Turns away a second press while the dialog or the request is still pending. The guard below
    // lowers the flag on every way out, a throw included.
    _isExitLeaguesInProgress = true;
    const Finally done([this] { _isExitLeaguesInProgress = false; });
    try {
        co_await ExitLeagues();
    } catch (const std::exception& error) {
        Log::Exception(error);
    }
}

Task<> LeaguesInfoWindow::ExitLeagues() {
    const auto dialog =
        _windows->GetScreen<DialogWindow>(_localization->Localize("ui.leagues.accountdeletiondialog.title"),
                                          _localization->Localize("ui.leagues.accountdeletiondialog.message"),
                                          _localization->Localize("ui.leagues.accountdeletiondialog.cancelbutton"),
                                          _localization->Localize("ui.leagues.accountdeletiondialog.confirmbutton"));
    co_await dialog->CreateAndActivateAsync();
    // The dialog's main button keeps the account; its other button, or closing it any other way, leaves.
    if (co_await dialog->WaitUntilResult())
        co_return;

    const Ref<LockScreen> lock = _windows->GetScreen<LockScreen>();
    lock->SetActive(true);
    // Lifts the lock on each path out of the switch, the throw in its default case included.
    const Finally unlocked([lock] { lock->Destroy(); });
    const DeleteResponse response = co_await _leagues->DeleteAsync();
    // Only a confirmed deletion sets the result and closes the window; the other answers show a
    // message and leave it open.
    switch (response.status) {
    case ResponseStatus::Deleted:
        _result = OpenResultType::AccountDeleted;
        Destroy();
        _history->DestroyHistory();
        break;
    case ResponseStatus::UserError:
        _windows->GetScreen<MessageWindow>("Error", "User already deleted", BannerType::Failure)->Activate();
        break;
    case ResponseStatus::Error: _windows->GetScreen<NoInternetWindow>("LIWAD: " + response.message)->Activate(); break;
    default:
        _windows->GetScreen<MessageWindow>("Error", response.message, BannerType::Failure)->Activate();
        throw std::out_of_range(
            fmt::format("Unexpected status of a league account's deletion: {}", static_cast<int>(response.status)));
    }
}

void LeaguesInfoWindow::Dispose() {
    InputProperty->OnChange.UnsubscribeAll(this);
    Window::Dispose();
}

LeagueSeasonEndWindow::LeagueSeasonEndWindow(Ref<SeasonResultsData> results)
    : Window(Template), _results(std::move(results)) {}

// Only the sign counts: a rise of two leagues gives the same key as a rise of one.
const char* LeagueSeasonEndWindow::MessageKey(int leagueChangeDelta) {
    if (leagueChangeDelta > 0)
        return PromotedMessageKey;
    if (leagueChangeDelta < 0)
        return DemotedMessageKey;
    return RemainedMessageKey;
}

void LeagueSeasonEndWindow::Setup() {
    const Ref<LeagueDef> reached = _data->GetLeagueDef(_results->PromotedLeagueIdx);
    const Ref<LeagueDef> started = _data->GetLeagueDef(_results->SeasonStartLeagueIdx);
    CurrentLeagueName = reached->Name();
    CurrentLeagueIcon = reached->Icon;
    PreviousLeagueIcon = started->Icon;
    LeaderboardPlace = _results->Place;
    // A higher index is a better league: starting at 3 and reaching 2 gives -1, which picks the
    // demoted message.
    LeagueChangeDelta = _results->PromotedLeagueIdx - _results->SeasonStartLeagueIdx;
    // The reward comes from the league the season was played in, not the one reached. Place counts
    // from 1 and GetPlaceDef from 0, so place 1 asks for entry 0.
    const Ref<LeaguePlaceDef> place = started->GetPlaceDef(_results->Place - 1);
    RewardIcon = place ? place->RewardIcon : std::string();
    // The localized text is known only at run time, so fmt::runtime is needed to get past the
    // compile-time format check.
    Message = fmt::format(fmt::runtime(_localization->Localize(MessageKey(LeagueChangeDelta))), LeaderboardPlace);
    Window::Setup();
}

} // namespace TansyBrook
