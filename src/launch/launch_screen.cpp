/*
 * Turns the loading's reports into the properties that the launch window shows, and answers its
 * buttons. Calls to SetProgress, SetStepName, SetStepProgress and SetLoadingFailed each rebuild
 * the developers' line from the shared progress, step and failure state. Progress of 1 sets
 * IsReady, without which AcceptsChoice refuses start, quit and the social button; settings and
 * support do not ask it. Start closes the window only after the loading screen has covered it.
 */
#include "launch/launch_screen.h"

#include "cloud_saves/check_remote_state.h"
#include "core/commands/command_executor.h"
#include "core/utils/app_build_info.h"
#include "engine/animation/animator/animator.h"
#include "engine/scene/scene_object.h"
#include "launch/loading_screen.h"
#include "notices/simple_notices.h"
#include "persistence/intro.h"
#include "runtime/text/format.h"
#include "runtime/text/text.h"
#include "runtime/types/container.h"
#include "runtime/types/describe.h"
#include "services/localization/localization_service.h"
#include "services/social/social_service_controller.h"
#include "services/support/support_service.h"
#include "settings/settings_window.h"
#include "ui/windows/windows_service.h"

namespace TansyBrook {

namespace {

constexpr std::string_view InternalProgressVisibleKey = "LaunchScreen.IsInternalProgressStateVisible";
constexpr int TapsToToggleInternalProgress = 10;
constexpr double SupportButtonDelaySeconds = 120;

} // namespace

DESCRIBE(LaunchScreen, Window) {
    PROPERTY(Progress);
    PROPERTY(ProgressBarCaption);
    PROPERTY(ProgressBarAdditionalCaption);
    PROPERTY(InternalProgressState);
    PROPERTY(IsInternalProgressStateVisible);
    PROPERTY(IsReady);
    PROPERTY(IsLoadingFailed);
    PROPERTY(IsUIVisible);
    PROPERTY(IsSupportButtonAvailable);
    PROPERTY(IsSocialConnected);
    PROPERTY(BundleVersion);
    PROPERTY(BuildNumber);
    PROPERTY(AdviseKey);
    COMMAND(OnStartButtonClick);
    COMMAND(OnQuitButtonClick);
    COMMAND(OnSettingsButtonClick);
    COMMAND(OnSupportButtonClick);
    COMMAND(OnSocialButtonClick);
    COMMAND(OnVersionInfoClick);
    COMMAND(FastForwardCameraPan);
    COMMAND(RestoreAnimationSpeed);
}

void LaunchScreen::Setup() {
    Window::Setup();
    // Only a stored 1 shows the line; SetInternalProgressStateVisible writes 1 or 0 under the same
    // key.
    IsInternalProgressStateVisible->SetValue(StoredSettings::Current().GetInt(InternalProgressVisibleKey) == 1);
    BundleVersion->SetValue(ApplicationVersion());
    BuildNumber->SetValue(AppBuildInfo::TryReadInfo().value_or(AppBuildInfo()).BuildNumber);
    AdviseKey->SetValue(Intro::IsViewed() ? "ui.launchscreen.advise" : "ui.launchscreen.advise.first");
    // Not awaited, so Setup returns at once while the delay runs on.
    OfferSupportLater();
}

// The support button appears after 120 seconds of real time, or sooner if SetProgress reaches 1 or
// the loading fails. This class never hides it again, so a second switch-on changes nothing.
Task<> LaunchScreen::OfferSupportLater() {
    co_await DelayRealtime(SupportButtonDelaySeconds, LifetimeCts().Token());
    IsSupportButtonAvailable->SetValue(true);
}

void LaunchScreen::SetProgress(float progress) {
    Progress->SetValue(progress);
    RefreshInternalProgressState();
    if (progress >= 1) {
        // The sign-in state is set before IsReady, so whatever reacts to readiness already finds
        // it up to date. At 0.99 neither is touched, and a later, lower progress does not take
        // readiness back.
        IsSocialConnected->SetValue(_social->IsSignedIn());
        IsReady->SetValue(true);
        IsSupportButtonAvailable->SetValue(true);
    }
}

void LaunchScreen::SetStepName(const std::string& name) {
    _stepName = name;
    // This drops the previous step's caption, so a step's own caption has to be set after its
    // name.
    SetProgressBarCaption("");
    RefreshInternalProgressState();
}

void LaunchScreen::SetStepProgress(float progress) {
    _stepProgress = progress;
    RefreshInternalProgressState();
}

void LaunchScreen::SetProgressBarCaption(const std::string& caption) {
    ProgressBarCaption->SetValue(IsBlank(caption) ? _localization->Localize("ui.launchscreen.loadingbar", true)
                                                  : caption);
}

void LaunchScreen::SetProgressBarAdditionalCaption(const std::string& caption) {
    ProgressBarAdditionalCaption->SetValue(IsBlank(caption) ? "" : caption);
}

// The failure flag is set before the refresh, which reads it for the prefix. IsReady is left
// alone, so a failure before readiness keeps the start button refused.
void LaunchScreen::SetLoadingFailed() {
    IsLoadingFailed->SetValue(true);
    IsSupportButtonAvailable->SetValue(true);
    RefreshInternalProgressState();
}

void LaunchScreen::SetInternalProgressStateVisible(bool visible, bool temporary) {
    IsInternalProgressStateVisible->SetValue(visible);
    if (!temporary)
        StoredSettings::Current().SetInt(InternalProgressVisibleKey, visible ? 1 : 0);
}

void LaunchScreen::RefreshInternalProgressState() {
    const std::string_view prefix = IsLoadingFailed->GetValue() ? "<b><color=#dd0000>[Failed]</color></b> " : "";
    // With progress at 0.4567, no step name and the step at 0.5, the line shows 45.67 percent,
    // "Loading" and 50 percent.
    InternalProgressState->SetValue(Format("{0}[{1:P2}] {2} ({3:P0})", prefix, Progress->GetValue(),
                                           _stepName.empty() ? "Loading" : _stepName, _stepProgress));
}

Task<> LaunchScreen::OnStartButtonClick() {
    if (!AcceptsChoice())
        co_return;
    // Set before the wait, so that a second press during the fade, or a press on quit or social,
    // is refused by AcceptsChoice.
    _isClosing = true;
    co_await _loadingScreen->SetViewState(LoadingScreenType::Fade, LoadingScreenState::Visible);
    Destroy();
}

Task<> LaunchScreen::OnSettingsButtonClick() {
    if (std::exchange(_isOpeningSettings, true))
        co_return;
    // The flag is cleared however the command ends, by an error too; otherwise the settings could
    // not be opened again from this screen.
    const Finally always([this] { _isOpeningSettings = false; });
    co_await _commands->ExecuteAsync<ShowSettingsWindowCommand>();
}

void LaunchScreen::OnSupportButtonClick() {
    // Not awaited: a failure that nobody awaits is logged.
    _support->RunSupportAsync();
}

void LaunchScreen::OnSocialButtonClick() {
    if (AcceptsChoice())
        _socialWindows->ShowStatusWindow("LaunchScreen", {this, &LaunchScreen::RefreshSocial});
}

// Handed to the status window as its callback: the account may have changed there, so the sign-in
// state is read again before the check runs.
Task<> LaunchScreen::RefreshSocial() {
    IsSocialConnected->SetValue(_social->IsSignedIn());
    co_await _container->Create<CheckIfRemoteStateResolveNeeded>()->RunAsync({}, {});
}

void LaunchScreen::OnQuitButtonClick() {
    if (AcceptsChoice())
        _windows->GetScreen<ExitGameWindow>()->Activate();
}

void LaunchScreen::OnVersionInfoClick() {
    // The count is not reset between taps, so the line flips at the 10th tap, the 20th and so on,
    // and the choice is stored.
    if (++_versionTaps % TapsToToggleInternalProgress == 0)
        SetInternalProgressStateVisible(!IsInternalProgressStateVisible->GetValue(), false);
}

void LaunchScreen::SetAnimationSpeed(float speed) {
    if (const Ref<Animator> animator = Node()->GetComponent<Animator>())
        animator->Speed = speed;
}

} // namespace TansyBrook
