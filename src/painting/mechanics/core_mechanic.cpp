/*
 * Runs the part of a mechanic's life that is common to them: Initialize stores the level and calls
 * the hooks, Reset stops the work, and Dispose resets before letting go of data and screen. The
 * resolver starts one controller per mechanic in this order.
 */
#include "painting/mechanics/core_mechanic.h"

#include "model/painting/core_mechanics_data.h"
#include "painting/screen/pixel_screen.h"
#include "painting/surface/pixel_image_view.h"
#include "painting/view/pixel_image_controller.h"
#include "services/haptics/haptics_service.h"

namespace TansyBrook {

std::string CoreMechanicBase::Id() const {
    return _data->Id();
}

// False before the first Initialize and after Dispose, when there is no data; Id has no such
// check.
bool CoreMechanicBase::IsAvailable() const {
    return _data && _data->IsAvailable();
}

void CoreMechanicBase::Initialize(const Ref<CoreMechanicData>& data, const Ref<TansyBrook::LevelData>& levelData,
                                  const Ref<PixelScreen>& screen) {
    _data = data;
    _levelData = levelData;
    _screen = screen;
    // The fields are set first because the hooks read them. This direct call gives OnInitialize a
    // config, and the subscription serves later changes.
    OnBaseConfigDefChanged();
    _data->OnConfigChanged.Subscribe(this, &CoreMechanicBase::OnBaseConfigDefChanged);
    OnInitialize();
}

void CoreMechanicBase::Reset() {
    SetPaused(false);
    OnReset();
}

void CoreMechanicBase::SetPaused(bool paused) {
    // OnSetPaused runs only on a real change, so resetting a mechanic that is not paused does not
    // call it.
    if (std::exchange(_isPaused, paused) != paused)
        OnSetPaused();
}

void CoreMechanicBase::Dispose() {
    // OnReset still needs the screen and the data to unsubscribe, so both are cleared last.
    Reset();
    OnDispose();
    if (_data)
        _data->OnConfigChanged.UnsubscribeAll(this);
    _data = nullptr;
    _screen = nullptr;
}

Ref<CoreMechanicConfigDef> CoreMechanicBase::GetBaseConfigDef() const {
    return _data->GetConfigDef();
}

void CoreMechanicBase::StopListening() {
    if (!_screen || !_screen->Controller())
        return;
    // The list is wider than any one mechanic's needs, so a mechanic also leaves events it never
    // joined.
    const auto leave = [this](auto&... events) { (events.UnsubscribeAll(this), ...); };
    PixelImageView& image = *_screen->Image();
    leave(image.OnFragmentPainted, image.OnFragmentMispaint, image.OnFragmentPaintedOnAlreadyPainted);
    PixelImageController& input = *_screen->Controller();
    leave(input.OnPrePaintWorldPosEvent, input.OnPaintEvent, input.OnStartDragEvent, input.OnEndDragEvent,
          input.OnPointerUpEvent);
}

void CoreMechanicBase::InvokeGameFailure() {
    _hapticsService->Play(HapticPresetKey::PaintingLose);
    OnGameFailure.Raise();
}

std::vector<Ref<ICoreMechanic>> CoreMechanicsResolver::ResolveCoreMechanics(const Ref<LevelData>& levelData,
                                                                            const Ref<PixelScreen>& screen) const {
    std::vector<Ref<ICoreMechanic>> mechanics;
    for (const Ref<CoreMechanicData>& data : _data->Mechanics()) {
        mechanics.push_back(data->Def->ResolveController(*_container));
        // Unavailable mechanics are initialised and returned too; their own hooks must check
        // IsAvailable.
        mechanics.back()->Initialize(data, levelData, screen);
    }
    return mechanics;
}

} // namespace TansyBrook
