/*
 * Picks one command from the argument count and first word, and turns its result into the exit
 * code. A command returns 0, or 1 when it has errors to list, while a standard exception from it
 * is printed and also gives 1. Arguments that fit no command print the usage and give 2.
 */
#include "bake/baker.h"
#include "bake/pictures/picture_baker.h"
#include "bake/pictures/picture_check.h"
#include "bake/steps.h"
#include "defs/authoring/definition_check.h"
#include "defs/authoring/variable_config_patcher.h"
#include "engine/assets/bundle_catalogue.h"
#include "engine/assets/content_check.h"
#include "engine/game.h"
#include "runtime/data/files.h"

#include <fmt/format.h>

using namespace TansyBrook;

namespace {

constexpr std::string_view Usage = "usage: tansybrook-bake all    (from the project's root folder)\n"
                                   "       tansybrook-bake check [--content-dir DIR]\n"
                                   "       tansybrook-bake patch IN.json PATH JSON [PATH JSON]...\n"
                                   "       tansybrook-bake bundles IN_DIR OUT_DIR\n"
                                   "       tansybrook-bake picture IN.png|IN.svg OUT.bytes\n";

// Prints all errors to stderr and returns the exit code that goes with them, so that a command can
// end with this call.
int ReportErrors(const std::vector<std::string>& errors, std::string_view prefix = {}) {
    for (const std::string& error : errors)
        fmt::print(stderr, "error: {}{}\n", prefix, error);
    return errors.empty() ? 0 : 1;
}

int BakeAll() {
    if (!std::filesystem::is_directory("content"))
        throw std::runtime_error("There is no content folder here; run this from the project's root folder.");
    // The output lies beside the program's folder: a program in build/bin bakes into
    // build/content. The relative "content" is why the working folder is checked first.
    const BakeReport report = Bake(PlanContent("content"), Engine::ExecutableFolder().parent_path() / "content",
                                   BakeCache(BakeCache::DefaultFolder()));
    // Stays silent when everything was up to date.
    if (report.Baked + report.FromCache + report.Removed > 0)
        fmt::print("content: {} baked, {} from the cache, {} up to date, {} removed\n", report.Baked, report.FromCache,
                   report.UpToDate, report.Removed);
    // Job names that are source paths start below the content folder, so the prefix makes them
    // paths from the project root.
    return ReportErrors(report.Errors, "content/");
}

int CheckContent(std::vector<std::filesystem::path> overlays) {
    GameOptions options;
    options.DeviceClock = std::make_shared<SteppedClock>();
    options.PrintConsole = false;
    options.ContentOverlays = std::move(overlays);
    // Checked before the game is built, so that a mistyped folder is reported by name.
    for (const auto& folder : options.ContentOverlays)
        if (!std::filesystem::is_directory(folder))
            throw std::runtime_error("There is no folder " + folder.string());
    const Game game(options);
    // Uses | rather than ||, which would skip the later checks once one had failed. All three
    // report, in an order the language leaves open, and `game` lives until they are done.
    return ReportErrors(ContentCheck::Run()) | ReportErrors(CheckDefinitions()) | ReportErrors(CheckPictures());
}

int BakeOnePicture(const std::string& source, const std::string& target) {
    std::string bytes;
    try {
        bytes = BakePicture(source);
    } catch (const std::exception& error) {
        // Puts the path in front, so that the message main prints says which picture failed.
        throw std::runtime_error(fmt::format("{}: {}", source, error.what()));
    }
    // Reached only when baking succeeded, so a bad picture leaves an existing target as it was.
    Engine::WriteFileAtomically(target, bytes);
    return 0;
}

int PrintPatched(const std::vector<std::string>& arguments) {
    VariableConfigPatcher::Overrides overrides;
    // Pairs start after "patch" and the file name. The step of two reads arguments[i + 1] without
    // a bounds check, relying on main to pass an even number of arguments.
    for (size_t i = 2; i < arguments.size(); i += 2)
        overrides.emplace_back(arguments[i], arguments[i + 1]);
    Json file = Json::Parse(ReadFile(arguments[1]));
    // The result goes to stdout and the input file is left unchanged.
    fmt::print("{}\n", VariableConfigPatcher(overrides).Patch(file).Dump(false));
    return 0;
}

int PackBundles(const std::string& source, const std::string& target) {
    for (const BundleInfo& bundle : BundleCatalogue::Pack(source, target))
        fmt::print("{}: {} files, {} bytes\n", bundle.Name, bundle.Files.size(), bundle.Size());
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    const std::vector<std::string> arguments(argv + 1, argv + argc);
    try {
        if (arguments.size() == 1 && arguments[0] == "all")
            return BakeAll();
        if (arguments.size() == 1 && arguments[0] == "check")
            return CheckContent({});
        if (arguments.size() == 3 && arguments[0] == "check" && arguments[1] == "--content-dir")
            return CheckContent({arguments[2]});
        // The command, the file and whole pairs always make an even count: one pair gives 4 and
        // two give 6. With 5, a path lacks its value and the usage is shown.
        if (arguments.size() >= 4 && arguments.size() % 2 == 0 && arguments[0] == "patch")
            return PrintPatched(arguments);
        if (arguments.size() == 3 && arguments[0] == "bundles")
            return PackBundles(arguments[1], arguments[2]);
        if (arguments.size() == 3 && arguments[0] == "picture")
            return BakeOnePicture(arguments[1], arguments[2]);
    } catch (const std::exception& error) {
        fmt::print(stderr, "error: {}\n", error.what());
        return 1;
    }
    fmt::print(stderr, "{}", Usage);
    return 2;
}
