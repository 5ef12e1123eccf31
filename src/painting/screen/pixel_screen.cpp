/*
 * Builds the painting screen around one picture and ties its parts together. InitializeAsync
 * creates the image, its placement, the controller, the palette and the toolbar in that order,
 * since later parts take earlier ones as arguments, and stores each in a bindable context that the
 * accessors read. From then on painted cells travel from the image through OnPainted to the
 * palette, while pausing goes through SetPaused, which locks the placement and tells the
 * listeners. Dispose can meet a screen that was only partly built.
 */
#include "painting/screen/pixel_screen.h"

#include "analytics/funnels/funnel_service.h"
#include "analytics/funnels/funnel_shortcuts.h"
#include "catalogue/pictures/level_data.h"
#include "catalogue/pictures/lobby_data.h"
#include "core/commands/command_executor.h"
#include "core/events/application_events.h"
#include "defs/painting/heat_progress_def.h"
#include "engine/host/stored_settings.h"
#include "engine/render/camera.h"
#include "engine/scene/template.h"
#include "model/painting/core_mechanics_data.h"
#include "model/player/settings_controller.h"
#include "model/player/settings_data.h"
#include "model/quests/tutorials_interface.h"
#include "painting/gameplay/level_flow.h"
#include "painting/screen/color_palette.h"
#include "painting/screen/controls_clear_area.h"
#include "painting/screen/heat_progress_component.h"
#include "painting/screen/stats_collector.h"
#include "painting/screen/toolbar.h"
#include "painting/surface/pixel_image_view.h"
#include "painting/view/drag_paint_mode_effects.h"
#include "painting/view/pixel_image_controller.h"
#include "painting/view/pixel_image_placement.h"
#include "runtime/types/container.h"
#include "runtime/types/describe.h"
#include "services/support/support_service.h"

namespace TansyBrook {
namespace {

/// The tutorial's first picture, whose colours are all tiny and all celebrated.
constexpr std::string_view FirstPictureId = "32_Start_1_Key";

// The first heat mechanic wins. Without one it throws, so Setup fails instead of leaving the
// screen with no meter.
Ref<HeatProgressCoreMechanicDef> HeatMechanicOf(const CoreMechanicsDef& def) {
    for (const Ref<CoreMechanicDef>& mechanic : def.Mechanics) {
        if (const auto heat = mechanic.As<HeatProgressCoreMechanicDef>())
            return heat;
    }
    throw std::logic_error("The painting screen needs a heat mechanic among the core mechanics");
}

} // namespace

DESCRIBE(PixelScreen, Window) {
    PROPERTY(ImageVariableContext);
    PROPERTY(PlacementVariableContext);
    PROPERTY(ControllerVariableContext);
    PROPERTY(PalleteVariableContext);
    PROPERTY(ToolbarVariableContext);
    PROPERTY(HeatProgressVariableContext);
    PROPERTY(SettingsVariableContext);
    PROPERTY(IsPauseAvailableProperty);
    PROPERTY(PausedProperty);
    PROPERTY(IsRocketsHintVisibleProperty);
    PROPERTY(ShowBoosterEffectProperty);
    PROPERTY(BoosterEffectPowerProperty);
    PROPERTY(BlockBoosterClicksProperty);
    PROPERTY(IsRocketsHintAvailableProperty);
    PROPERTY(IsBottomToolsAvailableProperty);
    PROPERTY(AreMechanicsReadoutsVisibleProperty);
    PROPERTY(TargetBoosterInfoTextProperty);
    PROPERTY(IsTargetBoosterInfoVisibleProperty);
    PROPERTY(IsStarProgressVisibleProperty);
    PROPERTY(StarProgressProperty);
    PROPERTY(StarProgressMultiplierProgressProperty);
    PROPERTY(StarProgressMultiplierValueTextProperty);
    PROPERTY(StarProgressScoresInfoTextProperty);
    PROPERTY(StarProgressFingerInfoTextProperty);
    PROPERTY(StarProgressStarItemViewProperty);
    PROPERTY(StarProgressCoinItemViewProperty);
    COMMAND(OnPauseButtonClick);
    COMMAND(OnBackButtonClick);
    COMMAND(OnSoundButtonClick);
    COMMAND(OnMusicButtonClick);
    COMMAND(OnHapticsButtonClick);
    COMMAND(OnSupportButtonClick);
    COMMAND(OnRocketsHintClick);
    COMMAND(OnToolbarDrag);
}

void PixelScreen::Setup() {
    // Both contexts are filled before the base class is set up, so that they already hold their
    // values while it runs.
    HeatProgressVariableContext->SetValue(New<HeatProgressComponent>(HeatMechanicOf(*_mechanics->Def())));
    SettingsVariableContext->SetValue(_settings.Get());
    Window::Setup();
}

// The accessors have nothing to return until their step here has run, so callers should await the
// whole task before they use the screen.
Task<> PixelScreen::InitializeAsync(Ref<LevelData> coloring, int selectedColorId, Callback<void()> onFinished) {
    const Ref<PixelImageView> image = co_await _container->Create<PixelImageView::Factory>()->Create(coloring);
    ImageVariableContext->SetValue(image);
    _stats = New<StatsCollector>(image);
    // The handler needs the palette and the counts, which are set further down, so no cell may be
    // painted before that.
    image->OnFragmentPainted.Subscribe(this, [this](const PixelList& pixels, PaintContext) { OnPainted(pixels); });

    const Ref<IImagePlacement> placement = Template::Load(PixelImagePlacement::TemplateKey)
                                               ->Instantiate(nullptr, _container.Get())
                                               ->GetComponent<PixelImagePlacement>();
    PlacementVariableContext->SetValue(placement);
    co_await placement->InitializeAsync(image, coloring->Def->MaxScale, onFinished);
    if (const Ref<ControlsClearArea> clearArea = Node()->GetComponent<ControlsClearArea>())
        clearArea->SetPlacement(placement);

    ControllerVariableContext->SetValue(image->Node()->AddComponent<PixelImageController>());
    Controller()->Initialize(image, placement->Camera());

    // The comparison becomes `forceColorOverEffect`, so in the first picture a colour of one or
    // two cells gets the effect as well.
    PalleteVariableContext->SetValue(_container->Create<ColorPalette::Factory>()->Create(
        coloring->Def->Id == FirstPictureId, image, selectedColorId));
    // OnPainted indexes this by colour id with `at`, which throws for an id outside the size set
    // here.
    _paintedCounts.resize(image->ImageColorsCount());
    image->Node()->AddComponent<DragPaintModeEffectsController>()->Initialize(placement, Controller(), Palette());
    ToolbarVariableContext->SetValue(_container->Create<TansyBrook::Toolbar>());

    co_await placement->FocusOutAsync(0);
    // Subscribed late because the handler uses the image without checking that there is one.
    _application->ApplicationFocused.Subscribe(this, &PixelScreen::OnApplicationFocused);
    IsPauseAvailableProperty->SetValue(!image->IsFinished());
}

void PixelScreen::Dispose() {
    _application->ApplicationFocused.UnsubscribeAll(this);
    OnPausedEvent.Clear();
    // The parts from here on are checked because the screen may close before InitializeAsync has
    // created them.
    if (_stats)
        _stats->Dispose();
    if (Toolbar())
        Toolbar()->Dispose();
    // With a placement, that alone is destroyed here. The image's node is destroyed directly just
    // when loading got no further than the image.
    if (Placement())
        Placement()->Destroy();
    else if (Image())
        Image()->Node()->Destroy();
    Window::Dispose();
}

Ref<PixelImageView> PixelScreen::Image() const {
    return ImageVariableContext->Value();
}

Ref<IImagePlacement> PixelScreen::Placement() const {
    return PlacementVariableContext->Value();
}

Ref<PixelImageController> PixelScreen::Controller() const {
    return ControllerVariableContext->Value();
}

Ref<ColorPalette> PixelScreen::Palette() const {
    return PalleteVariableContext->Value();
}

Ref<Toolbar> PixelScreen::Toolbar() const {
    return ToolbarVariableContext->Value();
}

Ref<HeatProgressComponent> PixelScreen::HeatProgress() const {
    return HeatProgressVariableContext->Value();
}

void PixelScreen::OnPainted(const PixelList& pixels) {
    // Each count is taken out before the palette hears of it, since a listener may paint more cells.
    for (const Ref<Pixel>& pixel : pixels)
        ++_paintedCounts.at(pixel->ColorId);
    // The cells are grouped so that the palette gets one call per colour: ids 2, 2 and 5 become a
    // decrease of 2 for colour 2 and of 1 for colour 5. If a listener paints more cells, the
    // nested call also delivers the counts still waiting here, and this loop then finds zeros and
    // skips them, so nothing is counted twice.
    for (int colorId = 0; colorId < std::ssize(_paintedCounts); ++colorId) {
        if (const int count = std::exchange(_paintedCounts[colorId], 0))
            Palette()->DecreaseColor(colorId, count);
    }
    // Painting the last cell takes the pause button away, as a finished picture has nothing left
    // to pause.
    IsPauseAvailableProperty->SetValue(!Image()->IsFinished());
}

// Without `affectPauseMenu` just the listeners hear of the change: the property keeps its value,
// and the lock follows the property rather than `isEnabled`. Calling it with true and false on a
// running screen raises the event with true but leaves the placement unlocked.
void PixelScreen::SetPaused(bool isEnabled, bool affectPauseMenu) {
    if (affectPauseMenu)
        PausedProperty->SetValue(isEnabled);
    if (Placement())
        Placement()->SetLock(Paused());
    OnPausedEvent.Raise(isEnabled);
}

void PixelScreen::OnApplicationFocused(bool isFocused) {
    // A lesson keeps the screen as it is: the panel would cover what the lesson points at.
    const bool isTutorial = _tutorials && _tutorials->IsPlaying();
    // Losing the focus pauses, but getting it back does not resume; that is left to the player. A
    // screen that is already paused is skipped, so the listeners are not told twice.
    if (!isFocused && !Paused() && !Image()->IsFinished() && !isTutorial && _lobby->CurrentColoring)
        SetPaused(true, true);
}

void PixelScreen::OnPauseButtonClick() {
    if (_lobby->CurrentColoring)
        SetPaused(!Paused(), true);
}

// Resumes first, so that the placement is unlocked and the listeners of the pause have heard its
// end before the level is aborted.
void PixelScreen::OnBackButtonClick() {
    SetPaused(false, true);
    _levelFlow->Abort();
}

// The present state is read from the settings data, while the change goes through the controller.
// The two toggles below work the same way.
void PixelScreen::OnSoundButtonClick() {
    _settingsController->SetSfxEnabled(!_settings->IsSfxEnabled());
}

void PixelScreen::OnMusicButtonClick() {
    _settingsController->SetMusicEnabled(!_settings->IsMusicEnabled());
}

void PixelScreen::OnHapticsButtonClick() {
    _settingsController->SetHapticsEnabled(!_settings->IsHapticsEnabled());
}

void PixelScreen::OnSupportButtonClick() {
    // Not awaited: a failure that nobody awaits is logged.
    _support->RunSupportAsync();
}

// The click flips the hint, so a second one hides it again. The stored mark and the funnel event
// go out on both, not just when the hint opens.
void PixelScreen::OnRocketsHintClick() {
    IsRocketsHintVisibleProperty->SetValue(!IsRocketsHintVisibleProperty->GetValue());
    StoredSettings::Current().SetInt("TargetRocketHintClicked", 1);
    _funnels->Send(FunnelShortcuts::OnboardingTimer::RocketsMechanicExplanationManual);
}

// Hides the hints through SetShowHint and not through the selection, so the chosen tool stays
// chosen while the toolbar is dragged. The toolbar must already exist.
void PixelScreen::OnToolbarDrag() {
    for (const Ref<BoosterItem>& item : *Toolbar()->Items)
        item->SetShowHint(false);
}

} // namespace TansyBrook
