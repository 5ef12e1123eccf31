#pragma once

#include "binding/property.h"
#include "ui/windows/window.h"

namespace TansyBrook {

class CommandExecutor;
class ILocalizationService;
class ISocialServiceController;
class ISocialServiceWindows;
class ISupportService;
class IWindowsService;
class LoadingScreen;

/// The first window of the game. It shows how the loading goes and then offers the start button; the start-up goes on
/// when it has closed.
class LaunchScreen final : public Window {
public:
    static constexpr std::string_view TemplateName = "UI/LaunchScreen/LaunchScreen";
    LaunchScreen() : Window(std::string(TemplateName)) {}
    AssetLocationType AssetLocation() const override { return AssetLocationType::Resources; }

    /// At 1 the screen becomes ready.
    void SetProgress(float progress);
    /// Also brings back the default caption.
    void SetStepName(const std::string& name);
    void SetStepProgress(float progress);
    /// A blank caption stands for the default one.
    void SetProgressBarCaption(const std::string& caption);
    void SetProgressBarAdditionalCaption(const std::string& caption);
    void SetLoadingFailed();
    /// Shows or hides the developers' line; unless that is `temporary`, for later runs too.
    void SetInternalProgressStateVisible(bool visible, bool temporary);
    void SetUIVisible(bool visible) { IsUIVisible->SetValue(visible); }

    Task<> OnStartButtonClick();
    void OnQuitButtonClick();
    void OnVersionInfoClick();
    Task<> OnSettingsButtonClick();
    /// Opens the account screen; after its attempt, the check for a conflict between the local and the server's
    /// progress runs.
    void OnSocialButtonClick();
    /// The contact form; its button shows while IsSupportButtonAvailable. A failure is logged.
    void OnSupportButtonClick();
    void FastForwardCameraPan() { SetAnimationSpeed(3); }
    void RestoreAnimationSpeed() { SetAnimationSpeed(1); }

    const Ref<Property<float>> Progress = New<Property<float>>();
    const Ref<Property<std::string>> ProgressBarCaption = New<Property<std::string>>();
    const Ref<Property<std::string>> ProgressBarAdditionalCaption = New<Property<std::string>>();
    const Ref<Property<std::string>> InternalProgressState = New<Property<std::string>>();
    const Ref<Property<bool>> IsInternalProgressStateVisible = New<Property<bool>>();
    const Ref<Property<bool>> IsReady = New<Property<bool>>();
    const Ref<Property<bool>> IsLoadingFailed = New<Property<bool>>();
    const Ref<Property<bool>> IsUIVisible = New<Property<bool>>(true);
    const Ref<Property<bool>> IsSupportButtonAvailable = New<Property<bool>>();
    /// Set once the screen is ready.
    const Ref<Property<bool>> IsSocialConnected = New<Property<bool>>();
    const Ref<Property<std::string>> BundleVersion = New<Property<std::string>>();
    const Ref<Property<std::string>> BuildNumber = New<Property<std::string>>();
    const Ref<Property<std::string>> AdviseKey = New<Property<std::string>>();

private:
    void Setup() override;
    Task<> OfferSupportLater();
    Task<> RefreshSocial();
    bool AcceptsChoice() const { return IsReady->GetValue() && CheckVisibility() && !_isClosing; }
    void RefreshInternalProgressState();
    void SetAnimationSpeed(float speed);

    Inject<IWindowsService> _windows;
    Inject<LoadingScreen> _loadingScreen;
    Inject<ILocalizationService> _localization;
    Inject<CommandExecutor> _commands;
    LazyInject<ISupportService> _support;
    LazyInject<ISocialServiceController> _social;
    LazyInject<ISocialServiceWindows> _socialWindows;
    Inject<Container> _container;
    std::string _stepName;
    float _stepProgress = 0;
    int _versionTaps = 0;
    bool _isClosing = false;
    bool _isOpeningSettings = false;
};

} // namespace TansyBrook
