/*
 * Owns a uniquely named folder in the system's temporary directory from construction to
 * destruction.
 */
#pragma once

#include "runtime/data/files.h"

#include <cstdlib>
#include <filesystem>
#include <stdexcept>

/// An empty folder that is removed, with all that was put in it, when the test ends.
class TempFolder {
public:
    TempFolder() {
        // mkdtemp replaces the six X's in this very string, so afterwards it holds the real path.
        std::string pattern = std::filesystem::temp_directory_path() / "tansybrook-XXXXXX";
        if (!mkdtemp(pattern.data()))
            throw std::runtime_error("Cannot create " + pattern);
        _path = pattern;
    }
    // A copy would remove the folder while the other object still used it.
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;
    ~TempFolder() {
        // With an error code remove_all reports a failure instead of throwing, which a destructor
        // must not do.
        std::error_code ignored;
        std::filesystem::remove_all(_path, ignored);
    }

    const std::filesystem::path& Path() const { return _path; }
    std::filesystem::path operator/(const std::filesystem::path& name) const { return _path / name; }
    void Write(const std::filesystem::path& name, std::string_view bytes) const {
        Engine::WriteFileAtomically(_path / name, bytes);
    }

private:
    std::filesystem::path _path;
};
