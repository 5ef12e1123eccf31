#include "standins/stability/crash_recorder.h"

#include <algorithm>
#include <execinfo.h>
#include <fcntl.h>
#include <unistd.h>

#include <array>
#include <condition_variable>
#include <csignal>
#include <mutex>

#include "runtime/data/files.h"
#include "runtime/data/json.h"
#include "runtime/objects/console.h"
#include "runtime/text/text.h"

namespace TansyBrook {

namespace fs = std::filesystem;

/// Holds the fatal signals while it lives. Handlers belong to the process, so only one trap at a time is armed.
class CrashRecorder::SignalTrap {
public:
    SignalTrap(std::string reportPath, bool rethrow) : _reportPath(std::move(reportPath)), _rethrow(rethrow) {
        if (SignalTrap* none = nullptr; !Armed.compare_exchange_strong(none, this))
            return;
        // The first call loads the unwinder, which a handler must not do.
        backtrace(_frames.data(), 1);
        const stack_t stack{.ss_sp = _stack.data(), .ss_size = _stack.size()};
        sigaltstack(&stack, &_previousStack);
        struct sigaction action{};
        action.sa_handler = &OnSignal;
        action.sa_flags = SA_ONSTACK;
        for (size_t i = 0; i < Signals.size(); ++i)
            sigaction(Signals[i].first, &action, &_previous[i]);
    }

    ~SignalTrap() {
        if (Armed != this)
            return;
        RestoreHandlers();
        sigaltstack(&_previousStack, nullptr);
        Armed = nullptr;
    }

private:
    static constexpr std::array<std::pair<int, std::string_view>, 5> Signals{{{SIGSEGV, "SIGSEGV\n"},
                                                                              {SIGBUS, "SIGBUS\n"},
                                                                              {SIGFPE, "SIGFPE\n"},
                                                                              {SIGILL, "SIGILL\n"},
                                                                              {SIGABRT, "SIGABRT\n"}}};
    static inline std::atomic<SignalTrap*> Armed;

    /// Allocates nothing and takes no lock: the heap may be what broke.
    static void OnSignal(int signal) {
        if (SignalTrap* trap = Armed) {
            trap->RestoreHandlers();
            trap->WriteReport(signal);
            if (!trap->_rethrow)
                _exit(128 + signal);
        }
        raise(signal);
    }

    void WriteReport(int signal) {
        const int file = open(_reportPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
        if (file < 0)
            return;
        const std::string_view name =
            std::ranges::find(Signals, signal, &std::pair<int, std::string_view>::first)->second;
        if (write(file, name.data(), name.size()) > 0)
            backtrace_symbols_fd(_frames.data(), backtrace(_frames.data(), static_cast<int>(_frames.size())), file);
        close(file);
    }

    void RestoreHandlers() const {
        for (size_t i = 0; i < Signals.size(); ++i)
            sigaction(Signals[i].first, &_previous[i], nullptr);
    }

    std::string _reportPath;
    bool _rethrow;
    std::array<struct sigaction, Signals.size()> _previous{};
    stack_t _previousStack{};
    /// The handler's own, since the thread's may have overflowed.
    std::array<char, size_t{128} * 1024> _stack{};
    std::array<void*, 64> _frames{};
};

bool CrashRecorder::CatchesSignals() {
    return !__has_feature(address_sanitizer) && !__has_feature(thread_sanitizer);
}

void CrashRecorder::CrashNow() {
    raise(SIGSEGV);
    std::abort();
}

CrashRecorder::CrashRecorder(fs::path folder) : _folder(std::move(folder)) {}

CrashRecorder::~CrashRecorder() = default;

void CrashRecorder::Start(Options options) {
    Stop();
    const std::string name = fmt::format("{}-{}.txt", std::time(nullptr), getpid());
    fs::create_directories(CrashesFolder());
    if (CatchesSignals())
        _trap = std::make_unique<SignalTrap>(CrashesFolder() / name, options.RethrowCrash);
    _watchdog = std::jthread(
        [this, options, report = HangsFolder() / name](const std::stop_token& stop) { Watch(stop, options, report); });
}

void CrashRecorder::Stop() {
    _watchdog = {};
    _trap.reset();
}

void CrashRecorder::Watch(const std::stop_token& stop, const Options& options, const fs::path& report) const {
    // Counting looks, not time, keeps a machine that slept or a process that was stopped from passing for a hang.
    constexpr int LooksInAHang = 10;
    std::mutex mutex;
    std::unique_lock lock(mutex);
    std::condition_variable_any sleeper;
    int silentLooks = 0;
    for (unsigned seen = _beats; !stop.stop_requested();) {
        sleeper.wait_for(lock, stop, options.HangTime / LooksInAHang, [] { return false; });
        const unsigned beats = _beats;
        if (std::exchange(seen, beats) != beats || _resting || stop.stop_requested()) {
            // The run goes on, so it did not end in this hang.
            if (std::error_code ignored; std::exchange(silentLooks, 0) >= LooksInAHang)
                fs::remove(report, ignored);
        } else if (++silentLooks == LooksInAHang) {
            const std::string text = fmt::format("The game has not responded for {} ms", options.HangTime.count());
            Console::Guard([&] { WriteFileAtomically(report, text); });
            if (options.RethrowANR)
                Console::Warning(text);
        }
    }
}

std::string CrashRecorder::GetAllCrashes() const {
    Json reports = Json::Object();
    for (const fs::path& file : ListReports(CrashesFolder()))
        reports.Set(file.stem().string(), SanitiseUtf8(ReadFile(file)));
    return reports.Dump();
}

void CrashRecorder::ClearCrashes() const {
    for (const fs::path& file : ListReports(CrashesFolder()))
        fs::remove(file);
}

std::vector<fs::path> ListReports(const fs::path& folder) {
    std::vector<fs::path> files;
    std::error_code missing;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder, missing)) {
        if (entry.is_regular_file())
            files.push_back(entry.path());
    }
    std::ranges::sort(files);
    return files;
}

} // namespace TansyBrook
