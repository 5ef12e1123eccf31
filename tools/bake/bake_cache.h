#pragma once

#include "bake/bake_plan.h"

#include <optional>

namespace TansyBrook {

/// Results of costly jobs by the hash of their inputs, shared by all of a user's build folders. It only saves time:
/// a damaged entry reads as missing, and one that cannot be written is dropped.
class BakeCache {
public:
    /// An empty `folder` makes a cache that keeps nothing.
    explicit BakeCache(std::filesystem::path folder) : _folder(std::move(folder)) {}

    /// "tansybrook/bake" in the user's cache folder.
    static std::filesystem::path DefaultFolder();

    std::optional<std::vector<BakedFile>> Find(const std::string& hash) const;
    void Store(const std::string& hash, const std::vector<BakedFile>& files) const;
    /// Removes the entries that nobody has used for two weeks.
    void Prune() const;

private:
    std::filesystem::path _folder;
};

} // namespace TansyBrook
