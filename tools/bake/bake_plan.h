#pragma once

#include <filesystem>
#include <functional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace TansyBrook {

/// One file of the baked content. Its key is its path below the baked folder, such as "Defs/Common.json".
struct BakedFile {
    std::string Key;
    std::string Bytes;
};

/// Work that turns some sources into some baked files. It runs only when its inputs have changed.
struct BakeJob {
    /// Unique in the plan, and put before the job's errors: usually the path of its source.
    std::string Name;
    /// Every file that `Run` reads.
    std::vector<std::filesystem::path> Inputs;
    /// The folder (or file) of the code behind `Run`, from the project root, so that changing the code bakes again.
    std::filesystem::path Code;
    /// Keeps the result in the user's cache, where other build folders find it.
    bool Costly = false;
    /// Called on any thread; reports a bad source by throwing.
    std::function<std::vector<BakedFile>()> Run;
};

/// The jobs that build the whole content. A step is a function that claims a source folder and adds jobs for it.
class BakePlan {
public:
    explicit BakePlan(std::filesystem::path source) : _source(std::move(source)) {}

    const std::filesystem::path& Source() const { return _source; }
    const std::vector<BakeJob>& Jobs() const { return _jobs; }

    /// The files at any depth below a top folder of the sources, sorted, narrowed to an extension such as ".svg" if
    /// one is given. A claimed folder is not copied as plain data.
    std::vector<std::filesystem::path> Claim(const std::string& folder, std::string_view extension = {});
    std::vector<std::string> UnclaimedFolders() const;
    /// The path of a source file below the source folder, such as "Art/Common/Icons/Star.svg".
    std::string NameOf(const std::filesystem::path& file) const;
    void Add(BakeJob job) { _jobs.push_back(std::move(job)); }

private:
    std::filesystem::path _source;
    std::set<std::string> _claimed;
    std::vector<BakeJob> _jobs;
};

/// The files at any depth below `folder`, sorted, without hidden ones; none when there is no such folder.
std::vector<std::filesystem::path> FilesBelow(const std::filesystem::path& folder);

/// Calls `work` for every index below `count` on all cores, then throws the failure of the lowest index, if any.
void ParallelFor(size_t count, const std::function<void(size_t)>& work);

} // namespace TansyBrook
