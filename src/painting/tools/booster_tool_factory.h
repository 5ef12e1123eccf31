#pragma once

#include <vector>

#include "runtime/types/inject.h"

namespace TansyBrook {

class BoosterItem;
class ITool;
class ITutorials;
class LevelData;
class PixelScreen;
struct RuntimeCoreDef;

/// Makes the tools of an opened picture and puts them on its toolbar.
class BoosterToolFactory : public virtual Object {
public:
    struct CreatedTool {
        Ref<ITool> Tool;
        /// None for the finger.
        Ref<BoosterItem> Item;
    };

    /// The finger first, enabled; then the brush and the search, where the level has them. While a lesson of one
    /// booster plays, that booster is free and the other locked; the fireplace lesson locks both.
    std::vector<CreatedTool> CreateBoosters(const RuntimeCoreDef& settings, PixelScreen& screen, LevelData& levelData);

private:
    Inject<Container> _container;
    /// None where the story's tutorial is not installed, as in a test of the painting alone.
    OptionalInject<ITutorials> _tutorials;
};

} // namespace TansyBrook
