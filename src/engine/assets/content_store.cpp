/*
 * Looks up content by key in an ordered list of folders. Find takes the first folder that has the
 * file, and Read builds on it; List merges the folders into one sorted set of keys.
 */
#include "engine/assets/content_store.h"

#include <set>

#include <fmt/format.h>

#include "engine/game.h"
#include "runtime/data/files.h"

namespace Engine {

namespace fs = std::filesystem;

const ContentStore& ContentStore::Current() {
    return Game::Current().Content();
}

std::optional<fs::path> ContentStore::Find(std::string_view key) const {
    // Must precede the join, since joining an absolute path would discard the folder.
    if (!IsSafeRelativePath(key))
        return std::nullopt;
    for (const fs::path& folder : _folders) {
        if (std::error_code ignored; fs::is_regular_file(folder / key, ignored))
            return folder / key;
    }
    return std::nullopt;
}

std::string ContentStore::Read(std::string_view key, size_t limit) const {
    const std::optional<fs::path> file = Find(key);
    if (!file)
        throw std::runtime_error(fmt::format("The content has no file {}", key));
    return ReadFile(*file, limit);
}

std::vector<std::string> ContentStore::List(std::string_view folder, std::string_view extension) const {
    std::set<std::string> keys;
    for (const fs::path& root : _folders) {
        std::error_code missing;
        // A missing folder yields no entries, and the other roots are still listed.
        for (const fs::directory_entry& entry : fs::recursive_directory_iterator(root / folder, missing)) {
            if (entry.is_regular_file() && entry.path().native().ends_with(extension))
                keys.insert(entry.path().lexically_relative(root).generic_string());
        }
    }
    return {keys.begin(), keys.end()};
}

} // namespace Engine
