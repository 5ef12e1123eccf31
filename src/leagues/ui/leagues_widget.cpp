/*
 * Runs the league button: Setup ties its enabled state to two observables of the shared league
 * data, and a tap opens the leaderboard, by way of the registration window when the player has no
 * league name yet. Dispose undoes the subscriptions made in Setup, and one flag keeps taps from
 * overlapping.
 */
#include "leagues/ui/leagues_widget.h"

#include "defs/records/widgets_def.h"
#include "leagues/leagues_controller.h"
#include "leagues/ui/leagues_leaderboard_window.h"
#include "leagues/ui/leagues_registration_window.h"
#include "model/leagues/leagues_data.h"
#include "runtime/types/describe.h"
#include "ui/windows/windows_service.h"

namespace TansyBrook {

DESCRIBE(LeaguesWidget, WidgetBase) {
    PROPERTY(CurrentLeagueIconProperty);
    PROPERTY(IsLeaderboardAvailableProperty);
    COMMAND(OnClick);
}

void LeaguesWidget::Setup() {
    WidgetBase::Setup();
    CurrentLeagueIconProperty = _data->CurrentLeagueIconProperty;
    // Worked out once by hand, so that the enabled state does not wait for a first change.
    UpdateLeaderboardAvailableProperty();
    _data->IsLeaderboardAvailableProperty->OnChange.Subscribe(this, &LeaguesWidget::UpdateLeaderboardAvailableProperty);
    _data->AreLeaguesAvailableProperty->OnChange.Subscribe(this, &LeaguesWidget::UpdateLeaderboardAvailableProperty);
}

void LeaguesWidget::UpdateLeaderboardAvailableProperty() {
    // Reading the availability evaluates the restriction again and writes its observable, which calls back here: the
    // board's flag is read first so that the nested call finds the same answer.
    const bool isLeaderboardAvailable = _data->IsLeaderboardAvailable();
    IsEnabledProperty->SetValue(isLeaderboardAvailable && _data->AreLeaguesAvailable());
}

Task<> LeaguesWidget::OnClick() {
    if (_isOpening)
        co_return;
    _isOpening = true;
    // The flag stays up across the wait for the registration and comes down on every way out, an
    // exception included, so a second tap meanwhile does nothing.
    const Finally opened([this] { _isOpening = false; });
    // A player who has a name skips the branch below and must still reach the board, hence this
    // start value.
    auto result = LeaguesRegistrationWindow::OpenResultType::Registered;
    if (_data->AreLeaguesAvailable() && _data->PlayerName.empty()) {
        const auto registration = _windows->GetScreen<LeaguesRegistrationWindow>();
        registration->Activate();
        result = co_await registration->WaitForResult();
    }
    if (result == LeaguesRegistrationWindow::OpenResultType::Registered)
        _windows->GetScreen<LeaguesLeaderboardWindow>()->Activate();
}

void LeaguesWidget::Dispose() {
    _data->IsLeaderboardAvailableProperty->OnChange.UnsubscribeAll(this);
    _data->AreLeaguesAvailableProperty->OnChange.UnsubscribeAll(this);
    WidgetBase::Dispose();
}

void InstallLeaguesScreens(Container& container) {
    container.Bind<WidgetFactoryOf<LeaguesWidget, WidgetType::Leagues>>().As<IWidgetFactory>();
}

} // namespace TansyBrook
