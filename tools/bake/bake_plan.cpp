/*
 * Collects the jobs' source files and provides the parallel loop that runs work over them. Claim
 * records each folder it is asked for, and UnclaimedFolders reports what is left, so it is only
 * meaningful once every step has made its claims. File lists are sorted because directory
 * iteration has no fixed order.
 */
#include "bake/bake_plan.h"

#include <algorithm>
#include <atomic>
#include <thread>

namespace TansyBrook {

namespace fs = std::filesystem;

namespace {

bool IsHidden(const fs::path& path) {
    return path.filename().native().starts_with('.');
}

} // namespace

std::vector<fs::path> BakePlan::Claim(const std::string& folder, std::string_view extension) {
    _claimed.insert(folder);
    auto files = FilesBelow(_source / folder);
    // A link to a file that is gone is claimed too, so that the job which reads it names it rather than leaving its
    // asset out unseen.
    if (fs::is_directory(_source / folder))
        for (const auto& entry : fs::recursive_directory_iterator(_source / folder))
            if (entry.is_symlink() && !fs::exists(entry.path()) && !IsHidden(entry.path()))
                files.push_back(entry.path());
    // With no extension given this erases nothing, since every path ends with the empty string.
    std::erase_if(files, [&](const fs::path& file) { return !file.native().ends_with(extension); });
    // Sorted again because the dangling links were appended after the sorted files.
    std::sort(files.begin(), files.end());
    return files;
}

std::vector<std::string> BakePlan::UnclaimedFolders() const {
    std::set<std::string> folders;
    if (fs::is_directory(_source))
        for (const auto& entry : fs::directory_iterator(_source))
            if (entry.is_directory() && !IsHidden(entry.path()) && !_claimed.contains(entry.path().filename()))
                folders.insert(entry.path().filename());
    return {folders.begin(), folders.end()};
}

std::string BakePlan::NameOf(const fs::path& file) const {
    return file.lexically_relative(_source).generic_string();
}

std::vector<fs::path> FilesBelow(const fs::path& folder) {
    std::vector<fs::path> files;
    if (fs::is_directory(folder))
        for (const auto& entry : fs::recursive_directory_iterator(folder))
            if (entry.is_regular_file() && !IsHidden(entry.path()))
                files.push_back(entry.path());
    std::sort(files.begin(), files.end());
    return files;
}

// Threads draw indices from one shared counter until it passes `count`, so a slow index holds up
// only its own thread. A failure does not stop the remaining indices.
void ParallelFor(size_t count, const std::function<void(size_t)>& work) {
    std::atomic<size_t> next = 0;
    // One slot for each index, so threads write without a lock and the lowest failing index wins,
    // whichever failed first in time.
    std::vector<std::exception_ptr> failures(count);
    const auto drain = [&] {
        for (size_t index = next++; index < count; index = next++) {
            try {
                work(index);
            } catch (...) {
                failures[index] = std::current_exception();
            }
        }
    };
    {
        std::vector<std::jthread> workers;
        // The calling thread works too, hence the + 1: three indices on eight cores start two
        // workers. If the core count is unknown it reads as 0, no worker starts, and the caller
        // does everything.
        while (workers.size() + 1 < std::min<size_t>(count, std::thread::hardware_concurrency()))
            workers.emplace_back(drain);
        drain();
    }
    // Read only after the block above has closed, where the jthread destructors join the workers.
    for (const auto& failure : failures)
        if (failure)
            std::rethrow_exception(failure);
}

} // namespace TansyBrook
