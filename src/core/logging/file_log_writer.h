#pragma once

#include <filesystem>
#include <mutex>
#include <thread>

#include "core/logging/log_writer.h"

namespace TansyBrook {

/// A rolling log: the latest text is kept in memory and copied whole to a file. Trouble with the file is never
/// reported, since the report would come straight back here; the next save tries again.
class FileLogWriter final : public ILogWriter {
public:
    /// Keeps `lengthLimit` UTF-16 units, and saves when more than `pendingLimit` messages are unsaved.
    FileLogWriter(std::filesystem::path path, size_t lengthLimit, int pendingLimit)
        : _path(std::move(path)), _lengthLimit(lengthLimit), _pendingLimit(pendingLimit) {}

    void Write(std::string_view message) override;
    std::string Read() override;
    void Save() override;
    /// Saves once a second, on a thread of its own.
    void SetAutosave(bool isEnabled) override;
    void Dispose() override;

private:
    void LoadOnce();
    void Append(std::string_view text);
    void SaveLocked();

    std::filesystem::path _path;
    size_t _lengthLimit;
    int _pendingLimit;

    std::mutex _mutex;
    std::string _text;
    size_t _length = 0;
    int _pendingCount = 0;
    bool _isLoaded = false;
    std::jthread _autosave;
};

} // namespace TansyBrook
