/*
 * Fills the catalogue at start-up from the painting files. The task downloads the files, reads
 * their bytes in one background job, decodes the metadata file by file, waiting for the next frame
 * whenever the time budget is spent, and then adds the pictures sorted by index. Two lists run in
 * parallel: entry i of the contents, first a key and later the bytes, belongs to file i until the
 * sort. A file whose metadata or adding fails is logged and skipped, and the rest go on.
 */
#include "catalogue/pictures/load_paintings_task.h"

#include <fmt/format.h>

#include "catalogue/formats/painting_file.h"
#include "catalogue/pictures/levels_data.h"
#include "core/logging/log.h"
#include "defs/catalogue/level_mutators.h"
#include "defs/config_deserializer.h"
#include "defs/records/reward_def.h"
#include "engine/assets/assets.h"
#include "engine/assets/content_bundles.h"
#include "engine/game.h"
#include "runtime/text/text.h"

namespace TansyBrook {
namespace {

constexpr int64_t TicksPerMillisecond = 10'000;
/// The longest that the loading screen goes without a frame.
constexpr int64_t FrameBudget = 25 * TicksPerMillisecond;

class Stopwatch {
public:
    // Seconds become milliseconds and then ticks: 0.025 s gives 250,000, which is exactly
    // FrameBudget.
    int64_t Ticks() const { return static_cast<int64_t>((Now() - _start) * 1000 * TicksPerMillisecond); }
    int64_t Milliseconds() const { return Ticks() / TicksPerMillisecond; }

private:
    static double Now() { return Game::Current().Options().DeviceClock->MonotonicSeconds(); }

    double _start = Now();
};

struct PaintingFile {
    AssetLocation Location;
    std::string Bytes;
    int Idx = 0;
    Ref<LevelDef> Def;
};

/// One background job reads them all, which for many small files is far quicker than a job each.
Task<> ReadBytes(std::shared_ptr<std::vector<std::string>> keysThenBytes) {
    std::vector<std::function<std::string()>> readers;
    // Each key is taken out as its reader is made, so an entry that the job never gets to is left
    // empty and does not pass a key off as bytes.
    for (std::string& entry : *keysThenBytes)
        readers.push_back(ContentBundles::Current().Reader(std::exchange(entry, {})));
    return RunInBackground([keysThenBytes, readers](const std::atomic<bool>& stop) {
        for (size_t i = 0; i < readers.size() && !stop; ++i)
            Log::Guard([&] { (*keysThenBytes)[i] = readers[i](); });
    });
}

/// Runs one step for one file; `step` tells whether it worked.
void LogFailure(const PaintingFile& file, const std::function<bool()>& step) {
    const auto message = [&] { return fmt::format("Failed to deserialize level '{}'", file.Location.Name()); };
    try {
        if (!step())
            Log::Error(message());
    } catch (const std::exception& error) {
        Log::Error(message() + ": " + error.what());
    }
}

} // namespace

Ref<LevelDef> LoadPaintingsTask::FromMetadata(std::string id, const PaintingMetadata& metadata) {
    const auto def = New<LevelDef>();
    def->Id = std::move(id);
    def->Name = metadata.Name;
    def->SegmentsCount = metadata.SegmentsCount;
    def->MaxScale = metadata.MaxScale;
    def->Tag = metadata.Tag;
    def->Difficulty = metadata.Difficulty;
    def->Rarity = metadata.Rarity;
    def->LockRarity = metadata.LockRarity;
    if (!IsBlank(metadata.Reward))
        ConfigDeserializer::Populate(metadata.Reward, def->Reward);
    if (!IsBlank(metadata.Mutators))
        ConfigDeserializer::Populate(metadata.Mutators, def->Mutators);
    // Leaves no null entry in the list, whatever the text gave.
    std::erase(def->Mutators, nullptr);
    return def;
}

Task<> LoadPaintingsTask::RunAsync(Any, ProgressCallback onProgressChanged) {
    Stopwatch watch;
    std::vector<PaintingFile> files;
    const auto contents = std::make_shared<std::vector<std::string>>();
    std::vector<AssetLocation> locations = _assets->Locations("Paintings");
    // The save that is restored next may name any of them, so the loading cannot go on with some missing.
    co_await ContentBundles::Current().Download(locations);
    for (AssetLocation& location : locations) {
        if (location.File.ends_with(".bytes")) {
            // The key is copied before the location is moved from, and both lists grow together,
            // which keeps their indexes matched.
            contents->push_back(location.File);
            files.push_back({std::move(location)});
        }
    }
    // Reads the old watch and starts a new one in its place, so the next phase is timed from here.
    const int64_t locating = std::exchange(watch, {}).Milliseconds();

    co_await ReadBytes(contents);
    const int64_t loading = std::exchange(watch, {}).Milliseconds();

    int frames = 1;
    int64_t ticks = 0;
    for (size_t i = 0; i < files.size(); ++i) {
        // Counts the files already done: 4 files give 0, 0.25, 0.5 and 0.75.
        _progress = static_cast<float>(i) / files.size();
        onProgressChanged(_progress);
        PaintingFile& file = files[i];
        file.Bytes = std::move((*contents)[i]);
        LogFailure(file, [&] {
            const auto metadata = BinaryPaintingDeserializer::TryDeserializeMetadata(file.Bytes, file.Location.File);
            if (metadata) {
                file.Idx = metadata->Idx;
                // If this throws, Def stays null, which later keeps the file out of the catalogue.
                file.Def = FromMetadata(file.Location.Name(), *metadata);
            }
            return metadata.has_value();
        });
        if (watch.Ticks() >= FrameBudget) {
            // The time is added before the wait and the watch restarted after it, so waiting for a
            // frame does not count as processing.
            ticks += watch.Ticks();
            co_await NextFrame();
            ++frames;
            watch = {};
        }
    }

    // Has to follow the loop, as the indexes come from the metadata. Files with equal indexes keep
    // the order of their locations.
    std::ranges::stable_sort(files, {}, &PaintingFile::Idx);
    for (PaintingFile& file : files) {
        // Add throws for an id that is taken, so the first of two such files stays and the second
        // is logged. A file without a Def was logged in the loop above, so it is passed over as a
        // success.
        LogFailure(file, [&] {
            if (file.Def)
                _levels->Add(file.Idx, file.Def, std::move(file.Bytes), file.Location.File);
            return true;
        });
    }

    ticks += watch.Ticks();
    const int64_t processing = ticks / TicksPerMillisecond;
    // Keeps the averages from dividing by 0 when there are no files.
    const int64_t divisor = std::max<int64_t>(std::ssize(files), 1);
    Log::Trace(fmt::format("Paintings loaded: {}. Total: {} Locate: {} ms. Loading time: {} ms. Processing: Elapsed {} "
                           "frames ({} ms, {} ticks). ~{} ms ({} ticks) per painting.",
                           files.size(), locating + loading + processing, locating, loading, frames, processing, ticks,
                           processing / divisor, ticks / divisor));
}

} // namespace TansyBrook
