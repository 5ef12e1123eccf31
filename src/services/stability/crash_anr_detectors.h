#pragma once

#include "runtime/tasks/task.h"
#include "runtime/types/container.h"
#include "services/stability/crash_anr_detector.h"
#include "standins/stability/crash_recorder.h"

namespace TansyBrook {

/// Drives the recorder, which keeps its reports under Stability/ in the data folder. A stepped game is watched only
/// inside its frames: between them it waits for its driver, however long that takes.
class AndroidCrashANRDetector final : public ICrashANRDetector, public ITickable {
public:
    AndroidCrashANRDetector();

    void Initialize(bool rethrowANR, bool rethrowCrash) override;
    void ForceCrash(int delaySeconds) override;
    void ForceANR(int delaySeconds) override;
    void ClearAll() override;
    void Tick() override { _recorder.Beat(); }
    void Dispose() override;

private:
    Task<> RestAfterEachFrame();

    CrashRecorder _recorder;
    CancellationSource _lifetime;
    bool _isInitialized = false;
};

/// Detects nothing, though it can still force a crash.
class MockCrashANRDetector final : public ICrashANRDetector {
public:
    void Initialize(bool, bool) override {}
    void ForceCrash(int delaySeconds) override;
    void ForceANR(int) override {}
    void ClearAll() override {}
};

void InstallStability(Container& container);

} // namespace TansyBrook
