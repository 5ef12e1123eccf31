/*
 * Rebuilds an album's tile list and turns a tap into the play command. One flag covers all the
 * tiles, so further taps are ignored while a command is awaited.
 */
#include "library/albums/album_tiles.h"

#include "catalogue/collections/levels_collection_set_data.h"
#include "core/commands/command_executor.h"
#include "level/level_commands.h"
#include "ui/windows/window.h"

namespace TansyBrook {

void AlbumTiles::Show(const Ref<LevelsCollectionSetData>& album) {
    ClearTiles(*_levels);
    if (!album)
        return;
    const LevelItem::ClickCallback onClick(this, [this](Ref<LevelItem> tile) { HandleLevelClick(std::move(tile)); });
    for (const Ref<LevelData>& level : *album->CurrentLevels)
        _levels->Add(_tiles->Create(level, onClick));
    for (const Ref<LevelData>& level : *album->CompletedLevels) {
        // A picture found in both lists gets one tile, among the unfinished.
        if (!album->CurrentLevels->Contains(level))
            _levels->Add(_tiles->Create(level, onClick));
    }
}

Task<> AlbumTiles::HandleLevelClick(Ref<LevelItem> tile) {
    if (tile->IsFinished || std::exchange(_playLevelCommandIsProcessing, true))
        co_return;
    // Clears the flag however the coroutine ends, also by an exception.
    const Finally done([this] { _playLevelCommandIsProcessing = false; });
    co_await _commands->ExecuteAsync<PlayLevelCommand>(tile->LevelData, Callback<void()>(_window, &Window::Destroy));
}

} // namespace TansyBrook
