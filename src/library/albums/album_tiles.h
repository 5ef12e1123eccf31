#pragma once

#include "binding/collection.h"
#include "catalogue/pictures/level_item.h"
#include "runtime/tasks/task.h"

namespace TansyBrook {

class CommandExecutor;
class LevelsCollectionSetData;
class Window;

/// Fills a list with the tiles of an album, and answers their taps with the start window, one at a time.
class AlbumTiles final : public virtual Object {
public:
    /// `window` is closed when a picture starts.
    AlbumTiles(Ref<Collection<LevelItem>> levels, Weak<Window> window)
        : _levels(std::move(levels)), _window(std::move(window)) {}

    /// The unfinished pictures, then the finished ones. None empties the list.
    void Show(const Ref<LevelsCollectionSetData>& album);

private:
    Task<> HandleLevelClick(Ref<LevelItem> tile);

    Inject<CommandExecutor> _commands;
    Inject<LevelItemFactory> _tiles;
    Ref<Collection<LevelItem>> _levels;
    Weak<Window> _window;
    bool _playLevelCommandIsProcessing = false;
};

} // namespace TansyBrook
