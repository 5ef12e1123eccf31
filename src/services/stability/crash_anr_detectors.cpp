/*
 * Runs the crash recorder and copies the reports of earlier runs into the lists of the base class.
 * Beats show the recorder that the game is alive. In a stepped game each input phase beats and
 * each frame's end rests, so that the wait between frames does not count as a hang. Dispose
 * cancels the frame loop and drops the subscription before it stops the recorder.
 */
#include "services/stability/crash_anr_detectors.h"

#include "engine/game.h"
#include "runtime/data/files.h"
#include "runtime/types/container.h"

namespace TansyBrook {

namespace {

// Counts real seconds. The callers here drop the task, so a scheduled crash or hang cannot be
// called off.
Task<> After(int seconds, std::function<void()> action) {
    co_await DelayRealtime(seconds);
    action();
}

} // namespace

AndroidCrashANRDetector::AndroidCrashANRDetector() : _recorder(Game::Current().DataFolder() / "Stability") {}

void AndroidCrashANRDetector::Initialize(bool rethrowANR, bool rethrowCrash) {
    // Tests and sets the flag in one step, so a repeated call neither starts the recorder again
    // nor adds the old reports to the lists twice.
    if (std::exchange(_isInitialized, true))
        return;
    _recorder.Start({.RethrowANR = rethrowANR, .RethrowCrash = rethrowCrash});
    if (Game& game = Game::Current(); game.IsStepped()) {
        // Rests at once, because the driver may take any time before it asks for the first frame.
        _recorder.Rest();
        game.InputPhase.Subscribe(this, [this] { _recorder.Beat(); });
        RestAfterEachFrame();
    }
    const Json crashes = Json::Parse(_recorder.GetAllCrashes());
    for (const auto& [name, report] : crashes.AsObject())
        _crashes.push_back(report.AsText());
    for (const std::filesystem::path& file : ListReports(_recorder.HangsFolder()))
        _anrs.push_back(ReadFile(file));
}

void AndroidCrashANRDetector::Dispose() {
    _lifetime.Cancel();
    // Without a current runtime there is no game to unsubscribe from, but the recorder still has
    // to be stopped.
    if (Runtime::TryCurrent())
        Game::Current().InputPhase.UnsubscribeAll(this);
    _recorder.Stop();
}

Task<> AndroidCrashANRDetector::RestAfterEachFrame() {
    for (const CancellationToken token = _lifetime.Token(); !token.IsCancelled();) {
        co_await WasCancelled(EndOfFrame(token));
        _recorder.Rest();
    }
}

void AndroidCrashANRDetector::ClearAll() {
    for (const std::filesystem::path& file : ListReports(_recorder.HangsFolder()))
        std::filesystem::remove(file);
    _recorder.ClearCrashes();
}

void AndroidCrashANRDetector::ForceCrash(int delaySeconds) {
    After(delaySeconds, &CrashRecorder::CrashNow);
}

void AndroidCrashANRDetector::ForceANR(int delaySeconds) {
    // Long enough to be noticed, and for the developer to end the process meanwhile.
    After(delaySeconds, [] { std::this_thread::sleep_for(std::chrono::seconds(30)); });
}

void MockCrashANRDetector::ForceCrash(int delaySeconds) {
    After(delaySeconds, [] { std::abort(); });
}

void InstallStability(Container& container) {
    container.Bind<AndroidCrashANRDetector>().As<ICrashANRDetector>();
}

} // namespace TansyBrook
