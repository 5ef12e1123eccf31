/*
 * Finds or creates the folder for progress and holds an exclusive lock on it for the object's
 * lifetime, so two copies of the game do not write there at once.
 */
#include "app/data_folder.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <fmt/format.h>

namespace TansyBrook {
namespace {

namespace fs = std::filesystem;

fs::path DefaultPath() {
    // An empty variable counts as unset.
    if (const char* data = std::getenv("XDG_DATA_HOME"); data && *data)
        return fs::path(data) / "tansybrook";
    if (const char* home = std::getenv("HOME"); home && *home)
        return fs::path(home) / ".local/share/tansybrook";
    throw std::runtime_error("there is no home folder to keep progress in; name one with --data-dir");
}

/// A game that was killed inside WriteFileAtomically has left its half-written file behind.
void RemoveUnfinishedWrites(const fs::path& folder) {
    std::error_code ignored;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder, ignored)) {
        // Both marks are needed: ".save.tmp" is removed, "save.tmp" stays.
        if (entry.path().filename().string().starts_with('.') && entry.path().extension() == ".tmp")
            fs::remove(entry.path(), ignored);
    }
}

} // namespace

DataFolder::DataFolder(fs::path path) : _path(path.empty() ? DefaultPath() : std::move(path)) {
    std::error_code failure;
    fs::create_directories(_path, failure);
    if (!failure && access(_path.c_str(), W_OK) == 0)
        _lock = open((_path / "lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (_lock < 0)
        throw std::runtime_error(fmt::format("cannot write to the data folder {}: {}", _path.string(),
                                             failure ? failure.message() : std::strerror(errno)));
    // LOCK_NB makes a held lock fail at once instead of waiting. The descriptor is closed by hand
    // because a constructor that throws gets no destructor call.
    if (flock(_lock, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
        close(_lock);
        throw std::runtime_error(fmt::format("another copy of the game is using the data folder {}", _path.string()));
    }
    // Only after locking, or this could delete a file that another running copy is still writing.
    RemoveUnfinishedWrites(_path);
}

DataFolder::~DataFolder() {
    // Closing the descriptor releases the lock; the file itself stays.
    close(_lock);
}

} // namespace TansyBrook
