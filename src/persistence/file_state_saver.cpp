/*
 * Reads a whole state document from the data folder.
 */
#include "persistence/file_state_saver.h"

#include "core/logging/log.h"
#include "engine/game.h"
#include "runtime/data/files.h"
#include "runtime/text/text.h"

namespace TansyBrook {

std::optional<std::string> FileStateSaver::Load() const {
    std::string text;
    Log::Guard([&] {
        // An absolute name would replace the folder when joined to it, so the root is dropped:
        // "/a.json" becomes "a.json".
        const std::filesystem::path path =
            Game::Current().DataFolder() / std::filesystem::path(_fileName).relative_path();
        text = WithoutByteOrderMark(TryReadFile(path).value_or(""));
    });
    return text.empty() ? std::nullopt : std::optional(text);
}

} // namespace TansyBrook
