/*
 * Two mechanics listen to the picture's paint events and answer wrong cells. The first only raises
 * a flag when an event arrives and plays its effects on the next tick; the second adds up the
 * wrong cells of a drag and takes the controller out of painting as soon as the limit is passed.
 * Both subscribe in OnInitialize, after a reset and only when available, and their OnReset clears
 * the state and calls StopListening.
 */
#include "painting/mechanics/mispaint_indicators.h"

#include "camera/effects/effects_service.h"
#include "painting/effects/touch_effect.h"
#include "painting/effects/vignette_effect.h"
#include "painting/screen/pixel_screen.h"
#include "painting/surface/pixel_image_view.h"
#include "painting/view/pixel_image_controller.h"
#include "runtime/types/describe.h"
#include "services/haptics/haptics_service.h"

namespace TansyBrook {

namespace {

constexpr float CrossScale = 0.4f;

} // namespace

DESCRIBE(MispaintIndicatorCoreMechanicDef, CoreMechanicDef) {}

DESCRIBE(MispaintIndicatorConfigDef, CoreMechanicConfigDef) {
    FIELD(ShowOnNotPainted);
    FIELD(ShowOnPainted);
}

Ref<ICoreMechanic> MispaintIndicatorCoreMechanicDef::ResolveController(Container& container) const {
    return container.Resolve<MispaintIndicatorCoreMechanicController>();
}

void MispaintIndicatorCoreMechanicController::OnBaseConfigDefChanged() {
    _config = GetBaseConfigDef().As<MispaintIndicatorConfigDef>();
}

void MispaintIndicatorCoreMechanicController::OnInitialize() {
    Reset();
    if (!IsAvailable())
        return;
    Screen()->Image()->OnFragmentMispaint.Subscribe(this, [this](const PixelList&, PaintContext context) {
        // The config is read when the event arrives, not when subscribing, so a config set later
        // applies without a new subscription. With no config nothing is shown.
        OnMispaint(context, _config && _config->ShowOnNotPainted);
    });
    Screen()->Image()->OnFragmentPaintedOnAlreadyPainted.Subscribe(
        this, [this](const PixelList&, PaintContext context, Color) {
            OnMispaint(context, _config && _config->ShowOnPainted);
        });
    // The mispaint events carry cells, not the pointer's place, so the last point is kept here for
    // OnTick to put the cross on.
    Screen()->Controller()->OnPrePaintWorldPosEvent.Subscribe(
        this, [this](Vector2 point, Vector2Int) { _lastPointerWorldPosition = point; });
}

void MispaintIndicatorCoreMechanicController::OnReset() {
    _mispaintDetected = false;
    StopListening();
}

void MispaintIndicatorCoreMechanicController::OnMispaint(PaintContext context, bool isShown) {
    // Or-ing keeps an earlier hit when a later event of the same frame is not to be shown. Cells
    // painted by another source than the point tool never raise the flag.
    _mispaintDetected |= isShown && context.Source == PaintContext::SourceType::PixelPointTool;
}

void MispaintIndicatorCoreMechanicController::OnTick() {
    // Reads and clears the flag in one step: five wrong fragments since the last tick still give
    // one cross, one vignette and one haptic.
    if (!std::exchange(_mispaintDetected, false))
        return;
    _effects->Get<TouchEffect>("WrongTouchEffect_cross")
        ->Play({_lastPointerWorldPosition, 0}, Screen()->Image()->Node(), Color::White(), CrossScale);
    _effects->Get<VignetteEffect>("Effects/WrongTouchVignette")->Show();
    _hapticsService->Play(HapticPresetKey::PixelPaintedWrong);
}

DESCRIBE(MispaintIndicatorStreakCoreMechanicDef, CoreMechanicDef) {}

DESCRIBE(MispaintIndicatorStreakConfigDef, CoreMechanicConfigDef) {
    FIELD_AS("Acivte", IsActive);
    FIELD(MaxErrorsStreak);
}

Ref<ICoreMechanic> MispaintIndicatorStreakCoreMechanicDef::ResolveController(Container& container) const {
    return container.Resolve<MispaintIndicatorStreakCoreMechanicController>();
}

void MispaintIndicatorStreakCoreMechanicController::OnBaseConfigDefChanged() {
    _config = GetBaseConfigDef().As<MispaintIndicatorStreakConfigDef>();
}

void MispaintIndicatorStreakCoreMechanicController::OnInitialize() {
    using Self = MispaintIndicatorStreakCoreMechanicController;
    Reset();
    if (!IsAvailable())
        return;
    PixelImageView& image = *Screen()->Image();
    // Any correctly painted fragment sets the count back to zero, which is what makes the errors a
    // streak and not a total.
    image.OnFragmentPainted.Subscribe(this, &Self::ForgetErrors);
    image.OnFragmentMispaint.Subscribe(this, [this](const PixelList& pixels, PaintContext) { CountErrors(pixels); });
    image.OnFragmentPaintedOnAlreadyPainted.Subscribe(
        this, [this](const PixelList& pixels, PaintContext, Color) { CountErrors(pixels); });
    Screen()->Controller()->OnStartDragEvent.Subscribe(this, [this] { _isCounting = true; });
    // A drag that only moved the camera ends here too, or the taps after it would count.
    Screen()->Controller()->OnPointerUpEvent.Subscribe(this, &Self::StopCounting);
}

void MispaintIndicatorStreakCoreMechanicController::OnReset() {
    StopCounting();
    StopListening();
}

void MispaintIndicatorStreakCoreMechanicController::CountErrors(const PixelList& pixels) {
    if (!_isCounting || !_config || !_config->IsActive)
        return;
    // Counts cells, not events. With a limit of 3, fragments of 2 and 1 wrong cells are let
    // through, and the next wrong cell makes 4 and stops the drag. With the default of 0, the
    // first one does.
    _errorsStreak += static_cast<int>(pixels.size());
    if (_errorsStreak <= _config->MaxErrorsStreak)
        return;
    // Counting stays off until the next OnStartDragEvent, so further wrong cells of this drag
    // cannot show the vignette again.
    StopCounting();
    Screen()->Controller()->SetPaintMode(PaintMode::Pending);
    _effects->Get<VignetteEffect>("Effects/WrongTouchVignetteHard")->Show();
}

void MispaintIndicatorStreakCoreMechanicController::StopCounting() {
    _isCounting = false;
    ForgetErrors();
}

} // namespace TansyBrook
