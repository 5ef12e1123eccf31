#pragma once

#include "core/queues/async_initialization_task.h"
#include "runtime/types/inject.h"

namespace Engine {
class Assets;
}

namespace TansyBrook {

class LevelsData;
struct LevelDef;
struct PaintingMetadata;

/// The start-up step that fills the catalogue, in the order of the pictures' indexes. It reads only their metadata; a
/// file whose metadata is damaged is logged and left out.
class LoadPaintingsTask : public AsyncInitializationTask, public IProgressionTask {
public:
    /// Throws when the reward or the mutators cannot be read.
    static Ref<LevelDef> FromMetadata(std::string id, const PaintingMetadata& metadata);

    Task<> RunAsync(Any args, ProgressCallback onProgressChanged) override;
    float Weight() const override { return 5; }
    float Progress() const override { return _progress; }

private:
    Inject<Assets> _assets;
    Inject<LevelsData> _levels;
    float _progress = 0;
};

} // namespace TansyBrook
