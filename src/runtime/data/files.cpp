/*
 * Reads, writes and moves whole files through POSIX descriptors and std::filesystem. Failures
 * surface as exceptions that carry the system's error code, while the Try functions return nothing
 * for a missing file. Both writers create the target's folder first. WriteFileAtomically builds
 * the new content beside the target and renames it over, so a reader finds either the old file or
 * the new one.
 */
#include "runtime/data/files.h"

#include "runtime/text/text.h"

#include <algorithm>
#include <cerrno>
#include <system_error>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <fmt/format.h>

namespace Engine {
namespace {

namespace fs = std::filesystem;

// The process's umask takes bits away from this: with a umask of 022 a new file gets 0644.
constexpr mode_t NewFileMode = 0666;

/// A file descriptor that closes itself.
class Descriptor {
public:
    Descriptor(const fs::path& path, int flags) : _handle(::open(path.c_str(), flags | O_CLOEXEC, NewFileMode)) {}
    // A copy would close the same descriptor twice, and by then the number may belong to another
    // file.
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    ~Descriptor() {
        if (IsOpen())
            ::close(_handle);
    }

    bool IsOpen() const { return _handle >= 0; }
    bool Sync() const { return ::fsync(_handle) == 0; }

    bool Write(std::string_view bytes) const {
        // One write may take only part of the bytes, so the rest is offered again; a call
        // interrupted by a signal is simply repeated.
        while (!bytes.empty()) {
            const ssize_t written = ::write(_handle, bytes.data(), bytes.size());
            if (written >= 0)
                bytes.remove_prefix(static_cast<size_t>(written));
            else if (errno != EINTR)
                return false;
        }
        return true;
    }

    bool Read(std::string& bytes, size_t limit) const {
        struct stat status{};
        // The size is only a hint for reserving memory. The loop below trusts what read returns,
        // as a file can grow or report a size of 0 and still have content.
        if (::fstat(_handle, &status) == 0)
            bytes.reserve(std::min(limit, static_cast<size_t>(status.st_size)));
        char chunk[1 << 16];
        // Stopping at the limit counts as success: a longer file is cut there without an error.
        while (bytes.size() < limit) {
            const ssize_t count = ::read(_handle, chunk, std::min(sizeof chunk, limit - bytes.size()));
            if (count > 0)
                bytes.append(chunk, static_cast<size_t>(count));
            else if (count == 0 || errno != EINTR)
                return count == 0;
        }
        return true;
    }

private:
    int _handle;
};

// The default argument takes errno at the moment of the call, before formatting the message can
// change it.
[[noreturn]] void ThrowFileError(std::string_view action, const fs::path& path, int error = errno) {
    throw std::system_error(error, std::generic_category(), fmt::format("Cannot {} {}", action, path.string()));
}

fs::path CreateFolderOf(const fs::path& path) {
    const fs::path folder = path.has_parent_path() ? path.parent_path() : ".";
    std::error_code error;
    fs::create_directories(folder, error);
    if (error)
        ThrowFileError("create the folder of", path, error.value());
    return folder;
}

} // namespace

std::string ReadFile(const fs::path& path, size_t limit) {
    std::optional<std::string> bytes = TryReadFile(path, limit);
    // TryReadFile returns nothing only for a missing file, and throws for the rest, so ENOENT is
    // the right code here.
    if (!bytes)
        ThrowFileError("read", path, ENOENT);
    return std::move(*bytes);
}

std::optional<std::string> TryReadFile(const fs::path& path, size_t limit) {
    const Descriptor file(path, O_RDONLY);
    if (!file.IsOpen() && (errno == ENOENT || errno == ENOTDIR))
        return std::nullopt;
    std::string bytes;
    if (!file.IsOpen() || !file.Read(bytes, limit))
        ThrowFileError("read", path);
    return bytes;
}

std::optional<uintmax_t> TryFileSize(const fs::path& path) {
    std::error_code error;
    // A folder, or a path that cannot be examined, gives the same empty answer as a missing file.
    if (!fs::is_regular_file(path, error))
        return std::nullopt;
    const uintmax_t size = fs::file_size(path, error);
    return error ? std::nullopt : std::optional(size);
}

void WriteFileAtomically(const fs::path& path, std::string_view bytes) {
    const fs::path folder = CreateFolderOf(path);
    // The thread id keeps two writers of one file, in this process or another, out of each other's way.
    const fs::path temporary = folder / fmt::format(".{}.{}.tmp", path.filename().string(), ::gettid());
    const Descriptor file(temporary, O_WRONLY | O_CREAT | O_TRUNC);
    // The order matters: the bytes are synced before the rename, or a crash could leave the final
    // name on a file without its content.
    if (!file.IsOpen() || !file.Write(bytes) || !file.Sync() || ::rename(temporary.c_str(), path.c_str()) != 0) {
        // Saved first, since unlink may overwrite errno.
        const int error = errno;
        ::unlink(temporary.c_str());
        ThrowFileError("write", path, error);
    }
    // Makes the rename itself durable. Not every file system can, and the file is whole either way.
    if (const Descriptor parent(folder, O_RDONLY | O_DIRECTORY); parent.IsOpen())
        parent.Sync();
}

// O_APPEND puts each write at the current end of the file. Nothing is synced, and a failure midway
// leaves the part already written.
void AppendToFile(const fs::path& path, std::string_view bytes) {
    CreateFolderOf(path);
    const Descriptor file(path, O_WRONLY | O_CREAT | O_APPEND);
    if (!file.IsOpen() || !file.Write(bytes))
        ThrowFileError("append to", path);
}

fs::path MoveAside(const fs::path& path) {
    // The file itself moves last, so an interruption never separates a journal from a file that
    // has already gone, a state the Database constructor rejects.
    static constexpr const char* Suffixes[] = {"-wal", "-shm", ""};
    // An earlier casualty may be a journal alone, so a name is free only when no part of it is taken.
    const auto isTaken = [](const std::string& name) {
        return std::ranges::any_of(Suffixes, [&](const char* suffix) { return fs::exists(name + suffix); });
    };
    std::string aside = path.string() + ".damaged";
    // For save.db the names tried are save.db.damaged, save.db.damaged2, save.db.damaged3 and so
    // on.
    for (int number = 2; isTaken(aside); ++number)
        aside = fmt::format("{}.damaged{}", path.string(), number);
    // Without its file, the journal is what there is to look at.
    const bool isJournalAlone = !fs::exists(path) && fs::exists(path.string() + "-wal");
    for (const char* suffix : Suffixes) {
        if (fs::exists(path.string() + suffix))
            fs::rename(path.string() + suffix, aside + suffix);
    }
    return isJournalAlone ? aside + "-wal" : aside;
}

bool IsSafeRelativePath(std::string_view text) {
    // Compared as unsigned, because the bytes of non-ASCII UTF-8 characters would be negative in a
    // signed char and be refused as control characters.
    const auto isBadCharacter = [](unsigned char c) { return c < ' ' || c == '\\'; };
    // The empty step catches a leading, trailing or doubled slash, as in "/a" or "a//b".
    const auto isBadStep = [](const std::string& step) { return step.empty() || step == "." || step == ".."; };
    return std::ranges::none_of(text, isBadCharacter) && std::ranges::none_of(Split(text, '/'), isBadStep);
}

fs::path ExecutableFolder() {
    // Linux keeps a link to the running program here, so the result does not depend on the working
    // directory; it throws when the link cannot be read.
    return fs::read_symlink("/proc/self/exe").parent_path();
}

} // namespace Engine
