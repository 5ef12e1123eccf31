/*
 * Measures what a process costs to reach a certain moment, and holds both ends of that
 * measurement. The parent's end, Probe, starts a program with a pipe as its standard output, times
 * the wait for the first bytes and reads them as resident memory. The child's end, RunProbe, picks
 * a run by its option, and that run plays up to its moment and calls AnswerProbe. Standard output
 * carries the answer, so the memory breakdown goes to standard error instead.
 */
#include "probes.h"

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <map>
#include <sstream>

#include <malloc.h>
#include <spawn.h>
#include <sys/wait.h>

#include "app/data_folder.h"
#include "app/launch.h"
#include "bench_game.h"
#include "drive/screen_view.h"
#include "engine/host/host_window.h"
#include "engine/host/screen.h"
#include "engine/render/shader.h"
#include "engine/render/texture.h"
#include "figures.h"
#include "launch/launch_screen.h"
#include "probe_answer.h"
#include "runtime/data/files.h"
#include "runtime/types/container.h"
#include "ui/windows/window_manager.h"

namespace TansyBrook {
namespace {

constexpr const char* StartOption = "--probe-start";
constexpr const char* PaintingOption = "--probe-painting";
/// After this a probe that is stuck is ended by its alarm.
constexpr unsigned PatienceSeconds = 300;

ProbeResult Probe(const std::string& program, std::vector<std::string> arguments = {}) {
    arguments.insert(arguments.begin(), ExecutableFolder() / program);
    // These point into the strings of `arguments`, which must not change from here until the
    // spawn. The list ends with a null, as posix_spawn requires.
    std::vector<char*> pointers;
    pointers.reserve(arguments.size() + 1);
    for (std::string& argument : arguments)
        pointers.push_back(argument.data());
    pointers.push_back(nullptr);

    int ends[2];
    if (pipe(ends) != 0)
        throw std::runtime_error("Cannot make a pipe");
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, ends[1], STDOUT_FILENO);
    pid_t child = 0;
    char answer[32] = "";
    bool hasAnswered = false;
    // The clock runs from before the spawn until the first read returns, so the loading of the
    // program counts as well.
    const double seconds = SecondsOf([&] {
        const bool hasStarted = posix_spawn(&child, pointers[0], &actions, nullptr, pointers.data(), environ) == 0;
        // The parent gives up its copy of the writing end before it reads. Otherwise a child that
        // ended without an answer would leave the read waiting for good, instead of returning 0.
        close(ends[1]);
        // One byte is held back so that the zeroed buffer stays terminated for std::stod.
        hasAnswered = hasStarted && read(ends[0], answer, sizeof answer - 1) > 0;
    });
    // The child is waited for even when it gave no answer, and the reading end is closed only
    // afterwards, so that a late write of the child does not meet a closed pipe.
    if (child > 0)
        waitpid(child, nullptr, 0);
    close(ends[0]);
    posix_spawn_file_actions_destroy(&actions);
    if (!hasAnswered)
        throw std::runtime_error("There was no answer from " + arguments[0]);
    // Megabytes here are millions of bytes: an answer of 250000000 becomes 250. TellMemoryParts
    // divides by 1 << 20 instead, so its numbers come out smaller.
    return {seconds, std::stod(answer) / 1e6};
}

// False as long as the screen is missing or not ready, the button is not found, or something
// covers it.
bool IsStartButtonReady() {
    const Ref<LaunchScreen> screen = RootContainer().Resolve<WindowManager>()->GetWindow<LaunchScreen>();
    if (!screen || !screen->IsReady->GetValue())
        return false;
    const ScreenView view;
    const std::optional<ScreenView::Target> button = view.Find({"LaunchScreen/Start"});
    return button && !view.Obstacle(*button);
}

Task<> AnswerWhenReady() {
    co_await WaitUntil(IsStartButtonReady);
    // The answer is flushed before the quit is requested, so the time to shut down is not part of
    // the measurement.
    AnswerProbe();
    Game::Current().RequestQuit();
}

/// Starts as the game's own program does.
void RunToStartButton(const std::filesystem::path& home) {
    const GameOptions options = BenchGame::OptionsAt(home);
    const DataFolder dataFolder(options.DataFolder);
    const auto window = std::make_shared<HostWindow>(HostWindow::Options{.Size = options.WindowSize});
    Game game(options);
    Screen::Attach(window);
    LaunchGame();
    // Started before Run(), whose frames let the wait come true and which ends by the quit
    // requested there.
    AnswerWhenReady();
    game.Run();
}

/// Tells on the standard error, when the bench was asked to, where the memory of the moment goes: each texture on the
/// device, the textures made in code together, and the heap in use.
void TellMemoryParts() {
    if (!std::getenv(MemoryPartsVariable))
        return;
    constexpr double Megabyte = 1 << 20;
    std::map<std::string, size_t> textures;
    size_t all = 0;
    for (const Texture::DeviceCopy& copy : Texture::DeviceCopies()) {
        // Copies of the same name are added up, and those without a name share one entry.
        textures[copy.Name.empty() ? "(made in code)" : copy.Name] += copy.Bytes;
        all += copy.Bytes;
    }
    for (const auto& [name, bytes] : textures)
        std::fprintf(stderr, "texture %-32s %7.2f MB\n", name.c_str(), double(bytes) / Megabyte);
    // The resident pages of each file mapped, and of the anonymous memory, which holds the heap's arenas.
    std::map<std::string, double> mapped;
    std::ifstream maps("/proc/self/smaps");
    std::string line, name;
    while (std::getline(maps, line)) {
        const size_t space = line.find(' ');
        if (line.starts_with("Rss:")) {
            // Rss is given in kB, so 2048 counts as 2 MB. It belongs to the mapping whose first
            // line was read last, and mappings of one file add up.
            mapped[name.empty() ? "(anonymous)" : name] += std::stod(line.substr(4)) / 1024;
        } else if (space != std::string::npos && line.find('-') < space) {
            // A mapping's first line: its range, permissions, offset, device, inode and then its name.
            std::istringstream fields(line);
            std::string skipped;
            for (int field = 0; field < 5; ++field)
                fields >> skipped;
            // An anonymous mapping may have no name to read, and would otherwise keep that of the
            // mapping before it.
            name.clear();
            std::getline(fields >> std::ws, name);
        }
    }
    // The size comes first in the pair, so that the sort goes by it, largest first.
    std::vector<std::pair<double, std::string>> largest;
    for (const auto& [file, megabytes] : mapped)
        largest.emplace_back(megabytes, file);
    std::ranges::sort(largest, std::greater());
    for (size_t place = 0; place < std::min<size_t>(largest.size(), 12); ++place)
        std::fprintf(stderr, "resident %7.2f MB in %s\n", largest[place].first, largest[place].second.c_str());
    for (const std::string& program : Shader::CompiledPrograms())
        std::fprintf(stderr, "shader program %s\n", program.c_str());
    std::fprintf(stderr, "shader programs compiled %zu\n", Shader::CompiledPrograms().size());
    // Blocks that malloc maps on their own are counted apart from those in its arenas, so the heap
    // in use is the sum of the two.
    const struct mallinfo2 heap = mallinfo2();
    std::fprintf(stderr, "textures on the device %7.2f MB\nheap in use %7.2f MB (%7.2f MB of it in mapped blocks)\n",
                 double(all) / Megabyte, double(heap.uordblks + heap.hblkhd) / Megabyte,
                 double(heap.hblkhd) / Megabyte);
    std::fprintf(stderr, "heap free but held %7.2f MB\n", double(heap.fordblks) / Megabyte);
}

// The caller has put a picture of side 100 in the home beforehand. The breakdown comes before the
// answer, so when it is asked for, its own work is part of the time and memory reported.
void RunToPainting(const std::filesystem::path& home) {
    BenchGame game(home, BenchGame::Drawing::On);
    game.OpenLibrary();
    game.CloseLibrary();
    game.Play(100);
    game.Stroke();
    TellMemoryParts();
    AnswerProbe();
}

} // namespace

ProbeResult ProbeBareWindow() {
    return Probe("tansybrook-bare-window");
}

ProbeResult ProbeStart(const std::filesystem::path& home) {
    return Probe("tansybrook-bench", {StartOption, home});
}

ProbeResult ProbePainting(const std::filesystem::path& home) {
    return Probe("tansybrook-bench", {PaintingOption, home});
}

// Anything but exactly two arguments with a known option gives false before anything has started.
// Otherwise this returns once the whole run is over.
bool RunProbe(const std::vector<std::string>& arguments) {
    if (arguments.size() != 2 || (arguments[0] != StartOption && arguments[0] != PaintingOption))
        return false;
    // The alarm's signal ends the process by default. Its end of the pipe then closes, the
    // parent's read returns 0, and Probe throws rather than hang.
    alarm(PatienceSeconds);
    (arguments[0] == StartOption ? RunToStartButton : RunToPainting)(arguments[1]);
    return true;
}

} // namespace TansyBrook
