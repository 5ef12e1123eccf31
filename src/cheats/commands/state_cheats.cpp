/*
 * Turns the data behind the game into text and shows it in a debug message window. Each command
 * makes its text first, passes it to ShowMessage, and then closes the menu. The bundle report is
 * the longest path: it walks the preloading definitions, asks the content for the locations of
 * each bundle, and names an asset type for each location by going through the registered loaders.
 */
#include "cheats/commands/state_cheats.h"

#include <fmt/format.h>

#include "catalogue/assets/addressables_utils.h"
#include "catalogue/bundles/preloaded_bundles.h"
#include "catalogue/collections/levels_collection_data.h"
#include "catalogue/pictures/level_data.h"
#include "cheats/cheat_window.h"
#include "cheats/debug_message_window.h"
#include "core/logging/log.h"
#include "defs/catalogue/level_def.h"
#include "defs/catalogue/preloaded_bundles_def.h"
#include "engine/assets/asset_loader.h"
#include "engine/assets/content_bundles.h"
#include "engine/assets/text_asset.h"
#include "persistence/game_data.h"
#include "persistence/game_state_serializer.h"
#include "runtime/text/text.h"
#include "ui/windows/windows_service.h"

namespace TansyBrook {

namespace {

// Stands in the report whenever no positive download size was found, which covers both a size of 0
// and a bundle without locations.
constexpr std::string_view UnknownSize = "unknown (Already in cache?)";

// Takes the message by value, so that a long report can be moved into the window instead of
// copied.
void ShowMessage(IWindowsService& windows, std::string message) {
    windows.GetScreen<DebugMessageWindow>(std::move(message))->Activate();
}

/// The class of asset that the location's file is loaded as: the most particular loader that takes it.
std::string TypeNameOf(const AssetLocation& location) {
    // TextAsset is the fallback. The loop passes over it even where its loader would accept the
    // location, so that another type is preferred, and its name is given only when no other loader
    // accepts. Among the others the first to accept wins, so the order of AssetLoader::All()
    // decides.
    const TypeId any = TypeId::Of<TextAsset>();
    for (const auto& [type, loader] : AssetLoader::All()) {
        if (type != any && loader.Accepts(location))
            return type.Name();
    }
    return any.Name();
}

// Makes one indented line for each location, without a line break after the last; the caller adds
// that one.
std::string DescribeLocations(const ContentBundles::Locations& locations) {
    std::vector<std::string> lines;
    lines.reserve(locations.size());
    for (const AssetLocation& location : locations) {
        // A location counts as having dependencies when its container is not empty.
        lines.push_back(fmt::format("\t\t\t\t{0}, has dependencies: {1}, {2}", location.Key,
                                    location.Container.empty() ? "False" : "True", TypeNameOf(location)));
    }
    return Join(lines, "\n");
}

} // namespace

void AddStateReportCheats(CheatList& list) {
    list.Add<ShowGameStateCheat>(CheatSlot::GameState);
    list.Add<ShowLevelsReceivedContextCheat>(CheatSlot::GameState);
    list.Add<ShowBundlesDataCheat>(CheatSlot::BundlesData);
}

void ShowGameStateCheat::Execute() {
    ShowMessage(*_windows, _serializer->Serialize(_gameData->Save(), false));
    CheatWindow::Close();
}

// A picture "cat" with the context "daily" gives "cat:", a tab and "daily"; with an empty context
// the last part is "null". With no owned pictures the report is empty.
std::string ShowLevelsReceivedContextCheat::Report() const {
    std::string report;
    for (const Ref<LevelData>& level : _collections->OwnedLevels())
        report += level->Def->Id + ":\t" + (level->RewardContext.empty() ? "null" : level->RewardContext) + '\n';
    return report;
}

void ShowLevelsReceivedContextCheat::Execute() {
    ShowMessage(*_windows, Report());
    CheatWindow::Close();
}

std::string ShowBundlesDataCheat::Report() const {
    const std::vector<Ref<PreloadedBundleDef>>& bundles = _bundles->Def().PreloadedBundles;
    // This counts all entries of the list, including null ones, which the loop below skips; the
    // number can therefore be higher than that of the sections that follow.
    std::string report = fmt::format("Def contains {0} bundles.\n", bundles.size());
    const ContentBundles& content = ContentBundles::Current();
    for (const Ref<PreloadedBundleDef>& bundle : bundles) {
        if (!bundle)
            continue;
        // Looked up once and used twice, for the download size and for the list of locations, so
        // both describe the same result.
        const ContentBundles::Locations locations = content.Locate(bundle->Id);
        std::string size(UnknownSize);
        // A key the content does not know has nothing to download, and keeps the size unknown.
        if (const int64_t bytes = locations.empty() ? 0 : content.DownloadSize(locations); bytes > 0)
            size = AddressablesUtils::FormatBytes(bytes);
        // The restriction is only reported: a bundle that does not pass it is still listed in
        // full.
        report += fmt::format("[{}]\tRestriction {}. {}.\n", bundle->Id,
                              RestrictionDefUtils::IsPasses(bundle->HardPreloadRestriction) ? "passed" : "not passed",
                              bundle->Uncompressed ? "Uncompressed" : "Compressed");
        report += "\t\tSize: " + size + '\n';
        report += "\t\tLocations: \n" + DescribeLocations(locations) + '\n';
    }
    return report;
}

void ShowBundlesDataCheat::Execute() {
    // A report that cannot be made is logged, and the menu stays as it is.
    std::string report;
    // Only the making of the report is guarded. An exception from showing the window is not caught
    // here.
    try {
        report = Report();
    } catch (const std::exception& error) {
        Log::Exception(error);
        return;
    }
    ShowMessage(*_windows, std::move(report));
    CheatWindow::Close();
}

} // namespace TansyBrook
