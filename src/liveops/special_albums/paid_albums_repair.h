// The loading step that gives back the pictures of the picture sets the player has paid for.
#pragma once

#include "core/queues/async_initialization_task.h"
#include "runtime/types/inject.h"

namespace TansyBrook {

class IGameStateController;
class ILevelsCollectionController;
class InAppsController;
class InAppsData;
class LevelsCollectionData;
class MallData;

/// For every bought picture set of the Mall's pictures store, makes its album owned and puts back the pictures of its
/// tag that the album lacks, so that a purchase whose pictures never arrived, or a save that lost them, is mended at
/// start. Saves, not importantly, when it added any. A failure is logged and loading goes on.
class FixMissingPicturesInPaidAlbumsTask final : public AsyncInitializationTask {
public:
    Task<> RunAsync(Any args, ProgressCallback onProgressChanged) override;

private:
    /// Whether any album gained pictures.
    bool Repair();

    Inject<MallData> _mall;
    Inject<LevelsCollectionData> _collections;
    Inject<ILevelsCollectionController> _collectionsController;
    Inject<InAppsData> _inAppsData;
    Inject<InAppsController> _inApps;
    Inject<IGameStateController> _gameState;
};

} // namespace TansyBrook
