/*
 * Writes the player's sound and haptics choices to SettingsData and passes them on to the sound
 * channels and the haptics service. Muting works beside those choices: it switches channels but
 * leaves the saved settings alone. Live mute operations are kept in a list, and the channels
 * change only when that list becomes empty or stops being so.
 */
#include "model/player/settings_controller.h"

#include "model/player/settings_data.h"
#include "runtime/types/container.h"
#include "services/haptics/haptics_service.h"
#include "services/sound/sound_engine.h"

namespace TansyBrook {

void SettingsController::MuteOperation::Dispose() {
    // Taking the controller out first makes a second Dispose do nothing. The reference is weak, so
    // a controller that is already gone is skipped as well.
    if (const Ref<SettingsController> controller = std::exchange(_controller, nullptr))
        controller->Unmute(this);
}

void SettingsController::RestoreSettings() {
    // Setting each value to itself leaves the data as it was, but sends it on to the engine and
    // the haptics service.
    SetSfxEnabled(_settings->IsSfxEnabled());
    SetMusicEnabled(_settings->IsMusicEnabled());
    SetHapticsEnabled(_settings->IsHapticsEnabled());
}

void SettingsController::SetSfxEnabled(bool enabled) {
    _settings->SetIsSfxEnabled(enabled);
    SoundManager::SwitchChannel(SoundType::Effects, _settings->IsSfxEnabled());
}

void SettingsController::SetMusicEnabled(bool enabled) {
    _settings->SetIsMusicEnabled(enabled);
    SoundManager::SwitchChannel(SoundType::Music, _settings->IsMusicEnabled());
}

void SettingsController::SetHapticsEnabled(bool enabled) {
    _settings->SetIsHapticsEnabled(enabled);
    _haptics->SetEnabled(enabled);
}

Ref<SettingsController::MuteOperation> SettingsController::Mute() {
    Ref<MuteOperation> operation = _muteOperations.emplace_back(New<MuteOperation>(this));
    UpdateMuteStatus();
    return operation;
}

void SettingsController::Unmute(const Ref<MuteOperation>& muteOperation) {
    std::erase(_muteOperations, muteOperation);
    UpdateMuteStatus();
}

void SettingsController::UpdateMuteStatus() {
    const bool muted = !_muteOperations.empty();
    // With two live operations, disposing one leaves the status muted and stops here; disposing
    // the second turns the sound back on.
    if (std::exchange(_isMuted, muted) == muted)
        return;
    // A channel that the player has switched off is left alone, so the end of a mute cannot turn
    // it on.
    if (_settings->IsSfxEnabled())
        SoundManager::SwitchChannel(SoundType::Effects, !muted);
    if (_settings->IsMusicEnabled())
        SoundManager::SwitchChannel(SoundType::Music, !muted);
}

Task<> RestoreSettingsTask::RunAsync(Any, ProgressCallback) {
    _controller->RestoreSettings();
    return {};
}

void InstallSettings(Container& container) {
    container.Bind<SettingsController>();
}

} // namespace TansyBrook
