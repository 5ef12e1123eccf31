#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace Engine {

// Failures are thrown as std::system_error, with a message that names the file.

/// The bytes of a file, or at most its first `limit` bytes.
std::string ReadFile(const std::filesystem::path& path, size_t limit = SIZE_MAX);

/// Like ReadFile, but none when there is no such file. A file that exists and cannot be read still throws, so that
/// nobody mistakes it for a missing one and overwrites it.
std::optional<std::string> TryReadFile(const std::filesystem::path& path, size_t limit = SIZE_MAX);

/// The length of a regular file, or none when there is none (or something else goes by its name).
std::optional<uintmax_t> TryFileSize(const std::filesystem::path& path);

/// Replaces the file so that, whenever the process or the machine stops, it holds either all the old bytes or all the
/// new. Creates missing folders.
void WriteFileAtomically(const std::filesystem::path& path, std::string_view bytes);

/// Adds to the end of a log-like file, creating it and its folders when they are missing.
void AppendToFile(const std::filesystem::path& path, std::string_view bytes);

/// Renames a damaged file, and the journal files of a database beside it, to "NAME.damaged", or "NAME.damaged2" and on
/// when an earlier casualty, or its journal alone, has that name, so that it is kept for a look. Gives the new name:
/// the journal's ("NAME.damaged-wal") when only the journal was there.
std::filesystem::path MoveAside(const std::filesystem::path& path);

/// Whether `text`, joined to a folder, names something inside it: not absolute, with no empty, "." or ".." step, no
/// backslash and no control character.
bool IsSafeRelativePath(std::string_view text);

/// The folder that holds the running program.
std::filesystem::path ExecutableFolder();

} // namespace Engine
