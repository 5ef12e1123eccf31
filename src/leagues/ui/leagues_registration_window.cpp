/*
 * Takes the player into the leagues, either under the name in the input field or by signing in to
 * a social service first. Setup picks the starting name and offers the services only to a player
 * who is not signed in. Both routes put up a lock screen, end in RegisterAsync and close the
 * window, which is when WaitForResult resumes. Edits to the name pass through OnInputChanged to
 * Validate, whose verdict decides whether Done does anything.
 */
#include "leagues/ui/leagues_registration_window.h"

#include <memory>

#include "analytics/analytics_service.h"
#include "core/logging/log.h"
#include "defs/leagues/leagues_def.h"
#include "leagues/leagues_controller.h"
#include "leagues/player_name_service.h"
#include "leagues/social/social_events.h"
#include "leagues/social/social_service_item.h"
#include "model/leagues/leagues_data.h"
#include "notices/lock_screen.h"
#include "runtime/types/describe.h"
#include "services/localization/localization_service.h"
#include "services/social/social_service_controller.h"
#include "ui/messages/message_windows.h"
#include "ui/windows/windows_service.h"

namespace TansyBrook {

DESCRIBE(LeaguesRegistrationWindow, Window) {
    PROPERTY(SocialServiceItems);
    PROPERTY(InputProperty);
    PROPERTY(IsValidProperty);
    PROPERTY(IsSignedInProperty);
    PROPERTY(HasInputProperty);
    PROPERTY(PageIndexProperty);
    PROPERTY(IsFirstTimeProperty);
    PROPERTY(CurrentLeagueName);
    PROPERTY(CurrentLeagueIcon);
    COMMAND(OnNextButtonClick);
    COMMAND(OnDoneButtonClick);
    COMMAND(OnCloseButtonClick);
}

LeaguesRegistrationWindow::LeaguesRegistrationWindow() : Window(Template) {}

void LeaguesRegistrationWindow::Setup() {
    IsSignedInProperty->SetValue(_social->IsSignedIn());
    IsFirstTimeProperty->SetValue(!_data->ParticipatedInLeagues);
    const Ref<LeagueDef> league = _data->GetLeagueDef(_data->CurrentLeagueIdx());
    CurrentLeagueName = league->Name();
    CurrentLeagueIcon = league->Icon;
    // A name already stored is kept, and the default fills in only when there is none. This comes
    // before the subscription below, so it does not count as the player's input.
    InputProperty->SetValue(_data->PlayerName.empty() ? _names->GetDefaultPlayerName() : _data->PlayerName);
    if (!_social->IsSignedIn()) {
        for (const std::string& id : _social->GetSocialServices())
            SocialServiceItems->Add(New<SocialServiceItem>(
                id, Callback<void(Ref<SocialServiceItem>)>(this, &LeaguesRegistrationWindow::OnSocialItemClicked)));
    }
    InputProperty->OnChange.Subscribe(this, &LeaguesRegistrationWindow::OnInputChanged);
    // The starting name raised no handler, so its validity has to be worked out here.
    Validate();
    Window::Setup();
}

void LeaguesRegistrationWindow::Validate() {
    IsValidProperty->SetValue(_names->CheckIfNameValid(InputProperty->GetValue()));
}

void LeaguesRegistrationWindow::OnInputChanged() {
    Validate();
    HasInputProperty->SetValue(true);
}

Task<LeaguesRegistrationWindow::OpenResultType> LeaguesRegistrationWindow::WaitForResult() {
    co_await UntilDestroyed();
    co_return _result;
}

Task<> LeaguesRegistrationWindow::OnDoneButtonClick() {
    // The destroyed check stops a late press from registering again after the window has closed.
    if (!IsValidProperty->GetValue() || IsDestroyed())
        co_return;
    const Ref<LockScreen> lock = _windows->GetScreen<LockScreen>();
    lock->Activate();
    const Finally unlocked([lock] { lock->Destroy(); });
    // The answer may be empty, so it is tested before its status is read. The result has to be set
    // before Destroy, because WaitForResult reads it afterwards.
    const auto response = co_await _leagues->RegisterAsync(InputProperty->GetValue());
    // A refusal is logged by the controller and leaves the name unset, so the widget offers to join again.
    if (response && response->status == ResponseStatus::Registered)
        _result = OpenResultType::Registered;
    Destroy();
}

// The items' callback returns nothing, so this adapter starts the coroutine and drops its task.
void LeaguesRegistrationWindow::OnSocialItemClicked(Ref<SocialServiceItem> item) {
    OnSocialServiceButtonClick(item);
}

Task<> LeaguesRegistrationWindow::OnSocialServiceButtonClick(Ref<SocialServiceItem> item) {
    const Ref<LockScreen> lock = _windows->GetScreen<LockScreen>();
    lock->Activate();
    // Shared with the callbacks, which may come after this flow has been torn down.
    struct Outcome {
        // Set by both callbacks, so the wait below ends on success and on failure alike; Failed
        // tells the two apart.
        bool Completed = false;
        bool Failed = false;
    };
    const auto outcome = std::make_shared<Outcome>();
    _social->SignIn(item->SocialServiceId(), Callback<void()>(this, [outcome] { outcome->Completed = true; }),
                    Callback<void()>(this, [outcome] { outcome->Completed = outcome->Failed = true; }));
    co_await WaitUntil([outcome] { return outcome->Completed; });

    if (outcome->Failed) {
        // This method lifts the lock by hand on each of its exits, so a new exit must do it too.
        // Here it goes before the message, which it would otherwise cover.
        lock->Destroy();
        _windows
            ->GetScreen<MessageWindow>(_localization->Localize("ui.common.error"),
                                       _localization->Localize("ui.SocialServiceConnectedWindow.ErrorMessage"),
                                       BannerType::Failure)
            ->Activate();
        co_return;
    }
    if (!_social->IsSignedIn()) {
        lock->Destroy();
        co_await SendConnected();
        co_return;
    }
    // The account's name wins over what was typed. Without one, a valid typed name stays and an
    // invalid one gives way to the default.
    const std::string accountName = _social->GetUserName();
    if (!accountName.empty())
        InputProperty->SetValue(accountName);
    else if (!_names->CheckIfNameValid(InputProperty->GetValue()))
        InputProperty->SetValue(_names->GetDefaultPlayerName());
    co_await _leagues->RegisterAsync(InputProperty->GetValue());
    // The window goes before the lock, so it cannot be pressed in between. The analytics event
    // comes last and does not hold the screen locked while it is sent.
    Destroy();
    lock->Destroy();
    co_await SendConnected();
}

Task<> LeaguesRegistrationWindow::SendConnected() {
    co_await _analytics->SendEventAsync(_container->Create<SocialServiceConnectedEvent>("Leagues"));
}

void LeaguesRegistrationWindow::Dispose() {
    // Takes off the handler that Setup added, so a later change of the property cannot reach a
    // disposed window.
    InputProperty->OnChange.UnsubscribeAll(this);
    Window::Dispose();
}

} // namespace TansyBrook
