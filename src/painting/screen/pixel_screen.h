#pragma once

#include <vector>

#include "binding/property.h"
#include "binding/variable_context.h"
#include "core/cheats/cheat_mode.h"
#include "painting/surface/pixel.h"
#include "ui/windows/window.h"

namespace TansyBrook {

class ColorPalette;
class CoreMechanicsData;
class HeatProgressComponent;
class IApplicationEventProvider;
class IFunnelAnalyticsService;
class IImagePlacement;
class ISupportService;
class ILevelFlow;
class ITutorials;
class LevelData;
class LobbyData;
class PixelImageController;
class PixelImageView;
class SettingsController;
class SettingsData;
class StatsCollector;
class Toolbar;

/// The window over a picture while it is painted (docs/painting.md). It owns the picture's scene, the palette, the
/// toolbar and the heat meter; tools and mechanics reach them through it, and show their values in its properties.
class PixelScreen final : public Window {
public:
    PixelScreen() : Window("UI/CoreDrawingScreen/DrawingScreen", true) {}

    /// Once, after CreateAsync. An id below 0 selects the first colour. Dispose removes whatever a failure leaves.
    Task<> InitializeAsync(Ref<LevelData> coloring, int selectedColorId, Callback<void()> onFinished = {});
    void Dispose() override;
    AssetLocationType AssetLocation() const override { return AssetLocationType::ContentBundles; }

    // All but the heat meter are none before InitializeAsync.
    Ref<PixelImageView> Image() const;
    Ref<IImagePlacement> Placement() const;
    Ref<PixelImageController> Controller() const;
    Ref<ColorPalette> Palette() const;
    Ref<TansyBrook::Toolbar> Toolbar() const;
    Ref<HeatProgressComponent> HeatProgress() const;

    /// Whether the pause menu is open.
    bool Paused() const { return PausedProperty->GetValue(); }
    /// Without `affectPauseMenu` it only announces the pause.
    void SetPaused(bool isEnabled, bool affectPauseMenu);

    void OnPauseButtonClick();
    void OnBackButtonClick();
    void OnSoundButtonClick();
    void OnMusicButtonClick();
    void OnHapticsButtonClick();
    /// The contact form over the pause menu; a failure is logged.
    void OnSupportButtonClick();
    void OnRocketsHintClick();
    void OnToolbarDrag();

    Event<bool> OnPausedEvent;

    const Ref<VariableContext<PixelImageView>> ImageVariableContext = New<VariableContext<PixelImageView>>();
    const Ref<VariableContext<IImagePlacement>> PlacementVariableContext = New<VariableContext<IImagePlacement>>();
    const Ref<VariableContext<PixelImageController>> ControllerVariableContext =
        New<VariableContext<PixelImageController>>();
    const Ref<VariableContext<ColorPalette>> PalleteVariableContext = New<VariableContext<ColorPalette>>();
    const Ref<VariableContext<TansyBrook::Toolbar>> ToolbarVariableContext =
        New<VariableContext<TansyBrook::Toolbar>>();
    const Ref<VariableContext<HeatProgressComponent>> HeatProgressVariableContext =
        New<VariableContext<HeatProgressComponent>>();
    const Ref<VariableContext<SettingsData>> SettingsVariableContext = New<VariableContext<SettingsData>>();

    const Ref<Property<bool>> IsPauseAvailableProperty = New<Property<bool>>(true);
    const Ref<Property<bool>> PausedProperty = New<Property<bool>>();
    const Ref<Property<bool>> IsRocketsHintVisibleProperty = New<Property<bool>>();

    // Written by the gameplay controller.
    const Ref<Property<bool>> ShowBoosterEffectProperty = New<Property<bool>>();
    const Ref<Property<float>> BoosterEffectPowerProperty = New<Property<float>>();
    const Ref<Property<bool>> BlockBoosterClicksProperty = New<Property<bool>>();
    const Ref<Property<bool>> IsRocketsHintAvailableProperty = New<Property<bool>>();
    const Ref<Property<bool>> IsBottomToolsAvailableProperty = New<Property<bool>>();

    /// The mechanics' read-outs below show while the testers' overlay is up.
    const Ref<Property<bool>> AreMechanicsReadoutsVisibleProperty = CheatMode::OverlayShownProperty();

    // Written by the rocket mechanic.
    const Ref<Property<std::string>> TargetBoosterInfoTextProperty = New<Property<std::string>>();
    const Ref<Property<bool>> IsTargetBoosterInfoVisibleProperty = New<Property<bool>>(true);

    // Written by the star mechanic.
    const Ref<Property<bool>> IsStarProgressVisibleProperty = New<Property<bool>>();
    const Ref<Property<float>> StarProgressProperty = New<Property<float>>();
    const Ref<Property<float>> StarProgressMultiplierProgressProperty = New<Property<float>>();
    const Ref<Property<std::string>> StarProgressMultiplierValueTextProperty = New<Property<std::string>>();
    const Ref<Property<std::string>> StarProgressScoresInfoTextProperty = New<Property<std::string>>();
    const Ref<Property<std::string>> StarProgressFingerInfoTextProperty = New<Property<std::string>>();

    // The markers that the star mechanic clones; the template fills them in when it is first shown.
    const Ref<Property<Weak<Component>>> StarProgressStarItemViewProperty = New<Property<Weak<Component>>>();
    const Ref<Property<Weak<Component>>> StarProgressCoinItemViewProperty = New<Property<Weak<Component>>>();

private:
    void Setup() override;
    void OnPainted(const PixelList& pixels);
    void OnApplicationFocused(bool isFocused);

    Inject<Container> _container;
    LazyInject<ILevelFlow> _levelFlow;
    Inject<CoreMechanicsData> _mechanics;
    Inject<LobbyData> _lobby;
    Inject<SettingsData> _settings;
    LazyInject<ISupportService> _support;
    Inject<SettingsController> _settingsController;
    Inject<IApplicationEventProvider> _application;
    LazyInject<IFunnelAnalyticsService> _funnels;
    /// None where the story's tutorial is not installed.
    OptionalInject<ITutorials> _tutorials;
    Ref<StatsCollector> _stats;
    /// By colour number; kept so that a batch allocates nothing.
    std::vector<int> _paintedCounts;
};

} // namespace TansyBrook
