#pragma once

#include <atomic>
#include <chrono>
#include <filesystem>
#include <memory>
#include <string>
#include <thread>
#include <vector>

namespace TansyBrook {

/// Stands in for the device's stability library: it leaves a file in `crashes/` when the process dies of a fault, and
/// one in `anrs/` for as long as the main thread is stuck. Reading and clearing work without Start.
class CrashRecorder {
public:
    struct Options {
        /// Also warns on the console of a hang.
        bool RethrowANR = true;
        /// Passes the signal on, so that the system sees a crash. Without it the process just exits.
        bool RethrowCrash = true;
        std::chrono::milliseconds HangTime{5000};
    };

    /// Whether signals can be caught here; a sanitizer's own reports come first.
    static bool CatchesSignals();
    [[noreturn]] static void CrashNow();

    explicit CrashRecorder(std::filesystem::path folder);
    ~CrashRecorder();

    /// For the main thread. Of several recorders in one process the first to start gets the signals, until it stops.
    void Start(Options options);
    void Stop();
    /// The main thread's sign of life.
    void Beat() {
        _resting = false;
        ++_beats;
    }
    /// Until the next beat the main thread waits for someone else, as a stepped game waits for its driver between the
    /// frames it asks for, and its silence is no hang.
    void Rest() { _resting = true; }

    /// A JSON object of the reports by name, oldest first.
    std::string GetAllCrashes() const;
    void ClearCrashes() const;
    std::filesystem::path HangsFolder() const { return _folder / "anrs"; }

private:
    class SignalTrap;

    std::filesystem::path CrashesFolder() const { return _folder / "crashes"; }
    void Watch(const std::stop_token& stop, const Options& options, const std::filesystem::path& report) const;

    std::filesystem::path _folder;
    std::atomic<unsigned> _beats = 0;
    std::atomic<bool> _resting = false;
    std::unique_ptr<SignalTrap> _trap;
    std::jthread _watchdog;
};

/// The reports in a folder that may be missing, oldest first.
std::vector<std::filesystem::path> ListReports(const std::filesystem::path& folder);

} // namespace TansyBrook
