/*
 * Assembles the finger and, where the settings hold a stock for them, the brush and the search.
 * Each booster gets its state from the lesson that is playing, is made by the container and then
 * goes onto the toolbar. The state is fixed for the tool's lifetime, so a lesson that starts later
 * does not change tools already made.
 */
#include "painting/tools/booster_tool_factory.h"

#include "catalogue/pictures/level_data.h"
#include "defs/quests/tutorial_names.h"
#include "defs/records/runtime_core_def.h"
#include "model/boosters/booster_data.h"
#include "model/quests/tutorials_interface.h"
#include "painting/screen/pixel_screen.h"
#include "painting/screen/toolbar.h"
#include "painting/tools/pixel_brush_tool.h"
#include "painting/tools/pixel_point_tool.h"
#include "painting/tools/pixel_search_tool.h"
#include "runtime/types/container.h"

namespace TansyBrook {

namespace {

constexpr char ToolsCategoryName[] = "Tools";

// Gives the first stock of that type, or none, which is how CreateBoosters knows to leave a
// booster out. Each entry is dereferenced during the search, so the list may not hold empty ones.
Ref<IBoosterData> FindStock(const RuntimeCoreDef& settings, BoosterType type) {
    const auto found = std::ranges::find(settings.Boosters, type, [](const auto& stock) { return stock->Def()->Type; });
    return found == settings.Boosters.end() ? nullptr : *found;
}

using namespace TutorialNames;

/// Free in the lessons that teach it, which are asked first, and locked in those given second.
BaseTool::State StateIn(const OptionalInject<ITutorials>& tutorials, std::initializer_list<std::string_view> freeIn,
                        std::initializer_list<std::string_view> lockedIn) {
    // Without tutorials no lesson can free or lock anything, so the tool spends boosters as usual.
    if (!tutorials)
        return BaseTool::State::Normal;
    if (tutorials->CheckTutorialPlaying(freeIn))
        return BaseTool::State::Free;
    return tutorials->CheckTutorialPlaying(lockedIn) ? BaseTool::State::Locked : BaseTool::State::Normal;
}

} // namespace

std::vector<BoosterToolFactory::CreatedTool>
BoosterToolFactory::CreateBoosters(const RuntimeCoreDef& settings, PixelScreen& screen, LevelData& levelData) {
    const Ref<Toolbar> toolbar = screen.Toolbar();
    const auto finger =
        _container->Create<PixelPointTool>(screen.Image(), screen.Placement(), screen.Controller(), screen.Palette());
    toolbar->SetDefaultTool(finger);
    std::vector<CreatedTool> tools{{finger, nullptr}};

    if (const Ref<IBoosterData> stock = FindStock(settings, BoosterType::Brush)) {
        // The lessons that free the brush are locked for the search below, and the other way
        // round, so a new lesson belongs in both calls. While SB_Brush plays, for example, the
        // brush is free and the search locked.
        const BaseTool::State state = StateIn(_tutorials, {SB_Brush, Timer_4_Brush, Energy_3_Stove_Brush},
                                              {Timer_3_Fireplace, Timer_5_Search, SB_Search, Energy_4_Floor_Search});
        const auto brush = _container->Create<PixelBrushTool>(
            stock, state, levelData.GetToolsData(), settings.BrushBoosterDef, screen.Image(), screen.Controller());
        tools.push_back({brush, toolbar->AddBooster(brush, stock, ToolsCategoryName)});
        // A charge still held in the tools data is taken up again by selecting the brush. The last
        // entry is the brush only until the search is added, so this has to stay before that.
        if (levelData.GetToolsData()->Brush.IsToolEnabled())
            toolbar->SelectBooster(tools.back().Item);
    }
    if (const Ref<IBoosterData> stock = FindStock(settings, BoosterType::Search)) {
        const BaseTool::State state = StateIn(_tutorials, {SB_Search, Timer_5_Search, Energy_4_Floor_Search},
                                              {SB_Brush, Timer_3_Fireplace, Timer_4_Brush, Energy_3_Stove_Brush});
        const auto search =
            _container->Create<PixelSearchTool>(stock, state, settings.SearchBoosterDef, screen.Image(),
                                                screen.Placement(), screen.Controller(), screen.Palette());
        tools.push_back({search, toolbar->AddBooster(search, stock, ToolsCategoryName)});
    }
    return tools;
}

} // namespace TansyBrook
