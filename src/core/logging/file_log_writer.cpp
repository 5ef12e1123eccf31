/*
 * Keeps the log text in memory and mirrors it to a file. Each public call takes _mutex, directly
 * or through Save, and the private helpers expect it to be held already. The old file is read at
 * the first Write or Read, so new messages follow those of earlier runs.
 */
#include "core/logging/file_log_writer.h"

#include <condition_variable>

#include "runtime/data/files.h"
#include "runtime/text/text.h"

namespace TansyBrook {
namespace {

constexpr std::chrono::seconds AutosavePeriod(1);

} // namespace

void FileLogWriter::Write(std::string_view message) {
    const std::lock_guard lock(_mutex);
    LoadOnce();
    Append(SanitiseUtf8(message) + '\n');

    size_t cut = 0;
    // Drops whole characters from the front, counting two units for one above 0xFFFF: with a limit
    // of 10, a length of 11 that starts with such a character falls to 9.
    while (_length > _lengthLimit)
        _length -= NextCharacter(_text, cut) > 0xFFFF ? 2 : 1;
    _text.erase(0, cut);

    // With a limit of 10 the eleventh unsaved message saves. A failed save leaves the count as it
    // is, so the next message tries again.
    if (++_pendingCount > _pendingLimit)
        SaveLocked();
}

std::string FileLogWriter::Read() {
    const std::lock_guard lock(_mutex);
    LoadOnce();
    return _text;
}

void FileLogWriter::Save() {
    const std::lock_guard lock(_mutex);
    SaveLocked();
}

void FileLogWriter::SetAutosave(bool isEnabled) {
    if (isEnabled == _autosave.joinable())
        return;
    // The joinable thread is itself the "enabled" flag. Assigning an empty one requests a stop and
    // joins, so the caller must not hold _mutex, which the thread needs to finish.
    _autosave = !isEnabled ? std::jthread() : std::jthread([this](std::stop_token stop) {
        std::condition_variable_any wake;
        std::unique_lock lock(_mutex);
        // The wait releases _mutex, so writers are held up only during a save. It returns false
        // when the period runs out and true on a stop, which ends the loop.
        while (!wake.wait_for(lock, stop, AutosavePeriod, [&] { return stop.stop_requested(); }))
            SaveLocked();
    });
}

void FileLogWriter::Dispose() {
    SetAutosave(false);
    Save();
}

void FileLogWriter::LoadOnce() {
    // Set before the read, so a file that could not be read is not tried again.
    if (std::exchange(_isLoaded, true))
        return;
    try {
        const std::string earlier = SanitiseUtf8(WithoutByteOrderMark(TryReadFile(_path).value_or("")));
        // "\r\n" goes first; otherwise its "\r" would become a second line break.
        Append(Replace(Replace(earlier, "\r\n", "\n"), "\r", "\n"));
        if (!_text.empty() && !_text.ends_with('\n'))
            Append("\n");
    } catch (const std::system_error&) {
        // The log starts afresh.
    }
}

void FileLogWriter::Append(std::string_view text) {
    _text += text;
    _length += Utf16Length(text);
}

void FileLogWriter::SaveLocked() {
    // Also keeps a Save that comes before the first load from replacing the file with an empty
    // text.
    if (_pendingCount == 0)
        return;
    try {
        WriteFileAtomically(_path, _text);
        _pendingCount = 0;
    } catch (const std::system_error&) {
        // The messages stay pending.
    }
}

} // namespace TansyBrook
