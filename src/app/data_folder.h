#pragma once

#include <filesystem>

namespace TansyBrook {

/// The folder of one player's progress, held by one program at a time. The system lets go of it however that ends.
class DataFolder {
public:
    /// Makes the folder, by default $XDG_DATA_HOME/tansybrook. Throws when it cannot be written or is in use.
    explicit DataFolder(std::filesystem::path path);
    DataFolder(const DataFolder&) = delete;
    ~DataFolder();

    const std::filesystem::path& Path() const { return _path; }

private:
    std::filesystem::path _path;
    int _lock = -1;
};

} // namespace TansyBrook
