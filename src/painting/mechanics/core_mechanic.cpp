#include "painting/mechanics/core_mechanic.h"

#include "painting/mechanics/core_mechanics_data.h"
#include "services/haptics/haptics_service.h"

namespace TansyBrook {

std::string CoreMechanicBase::Id() const {
    return _data->Id();
}

bool CoreMechanicBase::IsAvailable() const {
    return _data && _data->IsAvailable();
}

void CoreMechanicBase::Initialize(const Ref<CoreMechanicData>& data, const Ref<TansyBrook::LevelData>& levelData,
                                  const Ref<PixelScreen>& screen) {
    _data = data;
    _levelData = levelData;
    _screen = screen;
    OnBaseConfigDefChanged();
    _data->OnConfigChanged.Subscribe(this, &CoreMechanicBase::OnBaseConfigDefChanged);
    OnInitialize();
}

void CoreMechanicBase::Reset() {
    SetPaused(false);
    OnReset();
}

void CoreMechanicBase::SetPaused(bool paused) {
    if (std::exchange(_isPaused, paused) != paused)
        OnSetPaused();
}

void CoreMechanicBase::Dispose() {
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

void CoreMechanicBase::InvokeGameFailure() {
    _hapticsService->Play(HapticPresetKey::PaintingLose);
    OnGameFailure.Raise();
}

std::vector<Ref<ICoreMechanic>> CoreMechanicsResolver::ResolveCoreMechanics(const Ref<LevelData>& levelData,
                                                                            const Ref<PixelScreen>& screen) const {
    std::vector<Ref<ICoreMechanic>> mechanics;
    for (const Ref<CoreMechanicData>& data : _data->Mechanics()) {
        // TODO(features): once the heat, rocket and star controllers are bound, their definitions use Resolve and none
        // is skipped here.
        if (const Ref<ICoreMechanic> mechanic = data->Def->ResolveController(*_container)) {
            mechanic->Initialize(data, levelData, screen);
            mechanics.push_back(mechanic);
        }
    }
    return mechanics;
}

} // namespace TansyBrook
