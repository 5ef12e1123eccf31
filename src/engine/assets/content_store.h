#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

/// The files of the game's content by key, such as "Defs/Common.json". Several folders are laid over each other, key
/// for key. It never changes, so any thread may read it.
class ContentStore {
public:
    /// An earlier folder hides the later ones.
    explicit ContentStore(std::vector<std::filesystem::path> folders) : _folders(std::move(folders)) {}

    /// The content of the running game.
    static const ContentStore& Current();

    /// Nothing for a missing file, or a key that would lead outside the content.
    std::optional<std::filesystem::path> Find(std::string_view key) const;
    /// Throws an error that names the key when there is no such file. With a limit, only that many bytes at most.
    std::string Read(std::string_view key, size_t limit = SIZE_MAX) const;
    /// The sorted keys of the files in and below a folder that have the extension (any, when it is empty).
    std::vector<std::string> List(std::string_view folder, std::string_view extension = {}) const;
    const std::vector<std::filesystem::path>& Folders() const { return _folders; }

private:
    std::vector<std::filesystem::path> _folders;
};

} // namespace Engine
