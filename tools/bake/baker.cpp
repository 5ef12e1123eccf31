/*
 * Runs the jobs of a plan and brings the output folder, its catalogue and its manifest in line
 * with them. Each job is hashed over its name, code and inputs; a match with the previous manifest
 * skips it, otherwise its files come from the cache or from running it. Jobs run in parallel and
 * only read the shared state, while their outcomes are recorded afterwards on one thread. Stale
 * files are removed after that, because only then is it known which job makes which file.
 */
#include "bake/baker.h"

#include "engine/assets/content_catalogue.h"
#include "runtime/data/files.h"
#include "runtime/data/json.h"
#include "runtime/text/encoding.h"

#include <algorithm>
#include <map>

#include <fmt/format.h>

namespace TansyBrook {

namespace fs = std::filesystem;
using namespace Engine;

namespace {

/// What a job made, and from which inputs.
struct JobRecord {
    // The HashInputs value the files were made from. Record empties it to force the job to run
    // again.
    std::string Hash;
    std::map<std::string, int64_t> Sizes;

    bool operator==(const JobRecord&) const = default;
};

/// The records of one bake by job name. It is kept beside the baked folder, since it is not content.
using Manifest = std::map<std::string, JobRecord>;

// An unreadable or damaged manifest counts as empty, so every job is looked at afresh instead of
// the bake failing.
Manifest ReadManifest(const fs::path& file) {
    try {
        Manifest manifest;
        const Json json = Json::Parse(ReadFile(file));
        for (const Json& job : json.AsArray()) {
            JobRecord& record = manifest[job.At("Name").AsText()];
            record.Hash = job.At("Hash").AsText();
            for (const auto& [key, size] : job.At("Sizes").AsObject())
                record.Sizes[key] = size.AsInt64();
        }
        return manifest;
    } catch (const std::exception&) {
        return {};
    }
}

void WriteManifest(const fs::path& file, const Manifest& manifest) {
    Json json = Json::Array();
    for (const auto& [name, record] : manifest) {
        const Json sizes = Json::Object({record.Sizes.begin(), record.Sizes.end()});
        json.Add(Json::Object({{"Name", name}, {"Hash", record.Hash}, {"Sizes", sizes}}));
    }
    WriteFileAtomically(file, json.Dump());
}

std::string HashCode(const fs::path& code) {
    const auto built = fs::last_write_time("/proc/self/exe");
    std::string hashes;
    for (const fs::path& file : fs::is_regular_file(code) ? std::vector{code} : FilesBelow(code)) {
        // For example, a file edited after the program was built adds the build time to the hash.
        // Once the program is rebuilt, that addition is gone, the hash differs, and the jobs of
        // this code run again.
        hashes += ToHex(Md5(ReadFile(file)));
        // This program may predate an edit; what it makes must not pass for the work of the edited code.
        if (fs::last_write_time(file) > built)
            hashes += std::to_string(built.time_since_epoch().count());
    }
    return ToHex(Md5(hashes));
}

class Baker {
public:
    Baker(const BakePlan& plan, const fs::path& output, const BakeCache& cache)
        : _plan(plan),
          _output(output),
          _cache(cache),
          _manifestFile(output.native() + ".manifest"),
          _previous(ReadManifest(_manifestFile)) {
        // Many jobs can share one code path, so each path is hashed once. Filling the map here
        // lets RunJob read it from several threads without a lock.
        for (const BakeJob& job : plan.Jobs())
            if (!_codeHashes.contains(job.Code))
                _codeHashes[job.Code] = HashCode(job.Code);
    }

    BakeReport Run() {
        // Costly jobs go first, so that no core is left with one at the end.
        std::vector<const BakeJob*> jobs;
        for (const BakeJob& job : _plan.Jobs())
            jobs.push_back(&job);
        // Stable, so that jobs keep the plan's order within each half and errors come out in the
        // same order each time.
        std::stable_partition(jobs.begin(), jobs.end(), [](const BakeJob* job) { return job->Costly; });

        std::vector<Outcome> outcomes(jobs.size());
        ParallelFor(jobs.size(), [&](size_t index) { outcomes[index] = RunJob(*jobs[index]); });
        // Done in job order after all threads have finished, so the maps and the report need no
        // lock.
        for (size_t index = 0; index < jobs.size(); ++index)
            Record(jobs[index]->Name, outcomes[index]);

        RemoveStaleFiles();
        // A job that ran has deleted the manifest, so it is written again even if the new record
        // equals the old one, as when a damaged output file was restored.
        if (_current != _previous || !fs::exists(_manifestFile) || !fs::exists(_output / ContentCatalogue::FileKey)) {
            WriteCatalogue();
            // Written after the catalogue, so that a new manifest never vouches for a catalogue
            // that was not finished.
            WriteManifest(_manifestFile, _current);
            _cache.Prune();
        }
        return _report;
    }

private:
    struct Outcome {
        JobRecord Record;
        /// The counter of the report that the job adds to; none when it failed.
        int BakeReport::* Counter = nullptr;
        std::string Error;
    };

    // Runs on several threads at once, so it changes no member and returns everything in the
    // Outcome. Standard exceptions become the outcome's error, which keeps one failing job from
    // stopping the others.
    Outcome RunJob(const BakeJob& job) const {
        try {
            const std::string hash = HashInputs(job);
            if (const auto previous = _previous.find(job.Name);
                previous != _previous.end() && previous->second.Hash == hash && IsIntact(previous->second))
                return {previous->second, &BakeReport::UpToDate};

            // Should this run be interrupted, the old records would vouch for files it has replaced.
            fs::remove(_manifestFile);
            auto files = job.Costly ? _cache.Find(hash) : std::nullopt;
            Outcome outcome{{hash}, files ? &BakeReport::FromCache : &BakeReport::Baked};
            if (!files) {
                files = job.Run();
                // Hashed a second time in case a source was edited while the job ran. Such a
                // result must not enter the cache under the earlier hash; its record keeps that
                // hash too, so the next bake sees a mismatch and runs the job again.
                if (job.Costly && HashInputs(job) == hash)
                    _cache.Store(hash, *files);
            }
            for (const BakedFile& file : *files) {
                WriteFileAtomically(_output / file.Key, file.Bytes);
                outcome.Record.Sizes[file.Key] = std::ssize(file.Bytes);
            }
            return outcome;
        } catch (const std::exception& error) {
            return {.Error = error.what()};
        }
    }

    std::string HashInputs(const BakeJob& job) const {
        // The name is part of the text, so two jobs with the same code and inputs still get
        // different hashes.
        std::string text = job.Name + '\n' + _codeHashes.at(job.Code);
        for (const fs::path& input : job.Inputs)
            text += '\n' + _plan.NameOf(input) + '\n' + ToHex(Md5(ReadFile(input)));
        return ToHex(Md5(text));
    }

    bool IsIntact(const JobRecord& record) const {
        std::error_code missing;
        return std::ranges::all_of(record.Sizes, [&](const auto& file) {
            // For a missing file file_size returns the largest unsigned value, which cmp_equal
            // never takes as equal to a signed size. Only sizes are compared; the contents are not
            // read.
            return std::cmp_equal(fs::file_size(_output / file.first, missing), file.second);
        });
    }

    void Record(const std::string& name, const Outcome& outcome) {
        // A failed job leaves no record and no makers. Its earlier files are therefore removed as
        // stale, and the next bake tries it again.
        if (!outcome.Counter) {
            _report.Errors.push_back(fmt::format("{}: {}", name, outcome.Error));
            return;
        }
        ++(_report.*outcome.Counter);
        _current[name] = outcome.Record;
        for (const auto& [key, size] : outcome.Record.Sizes) {
            // emplace keeps the first maker, so the later job in the run order gets the error.
            if (const auto [maker, isFirst] = _makers.emplace(key, name); !isFirst) {
                _report.Errors.push_back(fmt::format("{}: '{}' is also made from {}", name, key, maker->second));
                // An empty hash equals no MD5 text, so both jobs run again on the next bake and
                // the clash is reported until it is resolved.
                _current[name].Hash.clear();
                _current[maker->second].Hash.clear();
            }
        }
    }

    void RemoveStaleFiles() {
        for (const fs::path& file : FilesBelow(_output)) {
            // Cuts the folder and the slash after it: below "/p/build/content", the file
            // "/p/build/content/Defs/Common.json" gives "Defs/Common.json". This needs an output
            // path without a trailing slash.
            const std::string key = file.native().substr(_output.native().size() + 1);
            if (key != ContentCatalogue::FileKey && !_makers.contains(key))
                _report.Removed += fs::remove(file);
        }
    }

    void WriteCatalogue() const {
        ContentCatalogue catalogue;
        for (const auto& [key, maker] : _makers) {
            catalogue.AddFile(key, _current.at(maker).Sizes.at(key));
            // Atlas files are read back from the output folder, since the bytes of a job are not
            // kept after RunJob, and an up-to-date job never had them in memory.
            if (key.ends_with(ContentCatalogue::AtlasExtension))
                catalogue.AddSprites(key, Json::Parse(ReadFile(_output / key)));
        }
        WriteFileAtomically(_output / ContentCatalogue::FileKey, catalogue.ToJson().Dump());
    }

    const BakePlan& _plan;
    const fs::path _output;
    const BakeCache& _cache;
    // Must stay declared before _previous, which is read from this path during construction.
    const fs::path _manifestFile;
    const Manifest _previous;
    Manifest _current;
    std::map<fs::path, std::string> _codeHashes;
    /// The name of the job that made each file.
    std::map<std::string, std::string> _makers;
    BakeReport _report;
};

} // namespace

BakeReport Bake(const BakePlan& plan, const fs::path& output, const BakeCache& cache) {
    // Resolves links and relative parts so that two spellings of one folder compare equal, and
    // works for an output folder that does not exist yet. The check matters because
    // RemoveStaleFiles deletes whatever no job makes.
    const fs::path folder = fs::weakly_canonical(output);
    if (folder == fs::weakly_canonical(plan.Source()))
        throw std::runtime_error(fmt::format("Baking into {} would overwrite the sources.", folder.string()));
    return Baker(plan, folder, cache).Run();
}

} // namespace TansyBrook
