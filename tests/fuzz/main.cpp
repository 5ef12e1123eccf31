/*
 * Runs one fuzz target inside a real game, driven by libFuzzer. LLVMFuzzerInitialize picks the
 * target from the arguments and starts a game in a new temporary folder; LLVMFuzzerTestOneInput
 * then hands the target an input and runs a frame after it. Targets that need the model also get
 * its definitions and data loaded, and their game is torn down and started again every 500 inputs.
 * The chosen target must be set before StartGame, which asks it whether to load the model.
 */
#include <algorithm>
#include <cstdlib>
#include <iostream>
#include <span>

#include <fmt/ranges.h>

#include "app/root_installer.h"
#include "catalogue/pictures/load_paintings_task.h"
#include "core/time/time_provider.h"
#include "engine/game.h"
#include "fuzz/targets.h"
#include "model/resources/resources_controller.h"
#include "persistence/game_data.h"
#include "runtime/types/container.h"
#include "support/definitions.h"

namespace TansyBrook::Fuzz {
namespace {

namespace fs = std::filesystem;

struct Target {
    std::string_view Name;
    void (*Run)(std::string_view input);
    bool NeedsModel = false;
};

constexpr Target Targets[] = {
    {"painting_file", PaintingFile},
    {"progress_file", ProgressFile},
    {"state_document", StateDocument, true},
    {"server_answer", ServerAnswer, true},
    {"text_table", TextTable},
    {"binding_expression", BindingExpression},
    {"leaderboard_request", LeaderboardRequest},
    {"http_request", HttpRequest},
    {"web_answer", WebAnswer, true},
    {"remote_push", RemotePush, true},
    {"store_receipts", StoreReceiptsFile, true},
    {"content", Content},
    {"stored_settings", StoredSettingsValues, true},
    {"adventure_state", AdventureState},
};

/// A start costs too much to make one for each input, but what inputs leave in the model must not pile up for ever.
constexpr int InputsPerModel = 500;

const Target* chosen = nullptr;
int inputsRun = 0;
fs::path dataFolder;
/// The last one is torn down as the process exits, so that none of its threads is still running then.
Game* game = nullptr;

const Target& ChooseTarget(std::span<char*> arguments) {
    for (const Target& target : Targets) {
        // The whole argument must match, as in "--target=content". With two targets named, the
        // table's order decides and not the arguments'.
        if (std::ranges::count(arguments, "--target=" + std::string(target.Name)) > 0)
            return target;
    }
    std::cerr << "usage: tansybrook-fuzz --target=NAME [LIBFUZZER OPTIONS] [FOLDERS OR INPUTS]\nThe targets:\n";
    for (const Target& target : Targets)
        std::cerr << "  " << target.Name << '\n';
    std::exit(2);
}

void StartModel() {
    Container& root = RootContainer();
    InstallGame(root);
    root.Resolve<ITimeProvider>()->SyncTime(static_cast<int>(game->Options().DeviceClock->UnixSeconds()));
    LoadDefinitions();
    const Task<> paintings = New<LoadPaintingsTask>()->RunAsync({}, {});
    // The loading is carried on by the game's frames, so they are run until the task completes,
    // and only then is its result taken.
    while (!paintings.IsCompleted())
        game->RunFrame();
    paintings.Result();
    root.Resolve<GameData>()->Initialize();
    root.Resolve<ResourcesController>()->Initialize();
}

void StartGame() {
    std::string folder = fs::temp_directory_path() / "tansybrook-fuzz-XXXXXX";
    // mkdtemp replaces the six X characters in place, so afterwards the string holds the name of
    // the folder it made.
    Require(mkdtemp(folder.data()), "a temporary folder can be made");
    dataFolder = folder;

    GameOptions options;
    options.DeviceClock = std::make_shared<SteppedClock>();
    options.PrintConsole = std::getenv("TANSYBROOK_TEST_CONSOLE") != nullptr;
    options.DataFolder = dataFolder;
    game = new Game(options);
    if (chosen->NeedsModel)
        StartModel();
}

void StopGame() {
    const std::vector<std::string> leaked = game->TearDown();
    Require(leaked.empty(), fmt::format("no object outlives the game, but: {}", fmt::join(leaked, ", ")));
    delete game;
    fs::remove_all(dataFolder);
}

} // namespace

void RunFramesUntil(const std::function<bool()>& done) {
    // Time is counted in game steps, not by a wall clock. Running out of time returns just as
    // success does, so a caller that cares must look for itself.
    for (double waited = 0; !done() && waited < 60; waited += Game::StepSeconds)
        game->RunFrame();
}

void Require(bool holds, std::string_view promise) {
    if (holds)
        return;
    std::cerr << "Broken promise: " << promise << '\n';
    std::abort();
}

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    chosen = &ChooseTarget({*argv, *argv + *argc});
    StartGame();
    // libFuzzer leaves through exit().
    std::atexit(StopGame);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const char* data, size_t size) {
    chosen->Run({data, size});
    // Objects that an input leaves without owners are freed between frames.
    game->RunFrame();
    // The counter moves only for targets with a model: their game is replaced after inputs 500,
    // 1000 and so on, while the others keep one game to the end.
    if (chosen->NeedsModel && ++inputsRun % InputsPerModel == 0) {
        StopGame();
        StartGame();
    }
    return 0;
}

} // namespace TansyBrook::Fuzz
