#include "painting/tools/booster_tool_factory.h"

#include "level/screen/pixel_screen.h"
#include "level/screen/toolbar.h"
#include "painting/tools/pixel_point_tool.h"
#include "runtime/container.h"

namespace TansyBrook {

std::vector<BoosterToolFactory::CreatedTool> BoosterToolFactory::CreateBoosters(const RuntimeCoreDef&,
                                                                                PixelScreen& screen, LevelData&) {
    const auto finger =
        _container->Create<PixelPointTool>(screen.Image(), screen.Placement(), screen.Controller(), screen.Palette());
    screen.Toolbar()->SetDefaultTool(finger);
    // TODO(painting/tools): the brush, selected if it has charge left, and the search, each in the category "Tools"
    // when the level's boosters include it, and free or locked as the playing tutorial demands
    return {{finger, nullptr}};
}

} // namespace TansyBrook
