#include "painting/tools/booster_tool_factory.h"

#include "catalogue/pictures/level_data.h"
#include "defs/records/runtime_core_def.h"
#include "model/boosters/booster_data.h"
#include "painting/screen/pixel_screen.h"
#include "painting/screen/toolbar.h"
#include "painting/tools/pixel_brush_tool.h"
#include "painting/tools/pixel_point_tool.h"
#include "painting/tools/pixel_search_tool.h"
#include "runtime/types/container.h"

namespace TansyBrook {

namespace {

constexpr char ToolsCategoryName[] = "Tools";

Ref<IBoosterData> FindStock(const RuntimeCoreDef& settings, BoosterType type) {
    const auto found = std::ranges::find(settings.Boosters, type, [](const auto& stock) { return stock->Def()->Type; });
    return found == settings.Boosters.end() ? nullptr : *found;
}

} // namespace

std::vector<BoosterToolFactory::CreatedTool>
BoosterToolFactory::CreateBoosters(const RuntimeCoreDef& settings, PixelScreen& screen, LevelData& levelData) {
    const Ref<Toolbar> toolbar = screen.Toolbar();
    const auto finger =
        _container->Create<PixelPointTool>(screen.Image(), screen.Placement(), screen.Controller(), screen.Palette());
    toolbar->SetDefaultTool(finger);
    std::vector<CreatedTool> tools{{finger, nullptr}};

    // TODO(quests/tutorial): a booster's tutorial makes it Free, the other Locked; the fireplace tutorial locks both
    const BaseTool::State state = BaseTool::State::Normal;
    if (const Ref<IBoosterData> stock = FindStock(settings, BoosterType::Brush)) {
        const auto brush = _container->Create<PixelBrushTool>(
            stock, state, levelData.GetToolsData(), settings.BrushBoosterDef, screen.Image(), screen.Controller());
        tools.push_back({brush, toolbar->AddBooster(brush, stock, ToolsCategoryName)});
        if (levelData.GetToolsData()->Brush.IsToolEnabled())
            toolbar->SelectBooster(tools.back().Item);
    }
    if (const Ref<IBoosterData> stock = FindStock(settings, BoosterType::Search)) {
        const auto search =
            _container->Create<PixelSearchTool>(stock, state, settings.SearchBoosterDef, screen.Image(),
                                                screen.Placement(), screen.Controller(), screen.Palette());
        tools.push_back({search, toolbar->AddBooster(search, stock, ToolsCategoryName)});
    }
    return tools;
}

} // namespace TansyBrook
