#pragma once

#include <vector>

#include "core/queues/async_initialization_task.h"
#include "runtime/types/inject.h"

namespace TansyBrook {

class IHapticsService;
class SettingsData;

/// The one way to switch sound effects, music and haptics, and to silence all sound for a while without touching the
/// player's choices.
class SettingsController final : public virtual Object {
public:
    /// One request for silence; disposing it ends it.
    class MuteOperation final : public virtual Object {
    public:
        explicit MuteOperation(const Ref<SettingsController>& controller) : _controller(controller) {}
        void Dispose() override;

    private:
        Weak<SettingsController> _controller;
    };

    /// Applies the saved switches.
    void RestoreSettings();
    void SetSfxEnabled(bool enabled);
    void SetMusicEnabled(bool enabled);
    void SetHapticsEnabled(bool enabled);

    /// Sound stays off while any operation is live.
    [[nodiscard]] Ref<MuteOperation> Mute();
    void Unmute(const Ref<MuteOperation>& muteOperation);
    bool IsMuted() const { return _isMuted; }

private:
    void UpdateMuteStatus();

    Inject<IHapticsService> _haptics;
    Inject<SettingsData> _settings;
    std::vector<Ref<MuteOperation>> _muteOperations;
    bool _isMuted = false;
};

class RestoreSettingsTask final : public AsyncInitializationTask {
public:
    Task<> RunAsync(Any, ProgressCallback) override;

private:
    Inject<SettingsController> _controller;
};

void InstallSettings(Container& container);

} // namespace TansyBrook
