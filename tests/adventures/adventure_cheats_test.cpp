// The testers' commands of the adventures, over the shipped definitions and the shipped first level: the lessons, the
// progress and the items they forget, and the areas they open for the visit.
#include <gmock/gmock.h>

#include "adventures/adventure_cheats.h"
#include "adventures/areas/unlockable_area.h"
#include "adventures/controller/adventure_controller.h"
#include "adventures/controller/adventure_level.h"
#include "adventures/controller/shipped_level.h"
#include "adventures/fog/fog_cheats.h"
#include "adventures/fog/tile_fog_object.h"
#include "adventures/fog/tile_fog_system.h"
#include "engine/render/renderer.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_object.h"
#include "engine/tilemaps/tilemap.h"
#include "model/adventures/adventures_data.h"
#include "model/adventures/items_controller.h"
#include "model/adventures/items_data.h"
#include "model/quests/tutorials_data.h"
#include "persistence/game_state_controller.h"

namespace TansyBrook {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

/// Two lessons of the adventures and two of elsewhere.
constexpr std::string_view Tutorials = R"({"Tutorials": [
    {"Id": "AdventureDestroyTutorial", "Fsm": "Tutorials/Adventure/DestroyTutorial", "AllowedPlacements": ["Adventure"]},
    {"Id": "LeaguesTutorial", "Fsm": "Tutorials/Adventure/DestroyTutorial", "AllowedPlacements": ["GameResults"]},
    {"Id": "AdventureDynamiteTutorial", "Fsm": "Tutorials/Adventure/DestroyTutorial",
     "AllowedPlacements": ["CoreStart", "Adventure"]},
    {"Id": "StoryBookTutorial", "Fsm": "Tutorials/Adventure/DestroyTutorial"}]})";

class AdventureCheatsTest : public ShippedLevelTest {
protected:
    AdventureCheatsTest() {
        WriteContent("Defs/Tutorials.json", Tutorials);
        Restart();
    }

    /// A start on the same data folder, with the saved state read back.
    void RestartFromSave() {
        Unload();
        Restart();
        Await(Resolve<IGameStateController>()->RestoreLastState());
    }
    template <class T>
    Ref<T> Make() const {
        return RootContainer().Create<T>();
    }
    static std::vector<std::string> LockedAreas() {
        std::vector<std::string> locked;
        for (const Ref<UnlockableArea>& area : Resolve<AdventureController>()->CurrentLevel()->Areas()->Areas()) {
            if (area->IsLocked())
                locked.push_back(area->Id());
        }
        return locked;
    }
    static bool SomeFogShows() {
        for (const Ref<TileFogObject>& fog : Scene::Current().FindAll<TileFogObject>(true)) {
            for (const Ref<Renderer>& renderer : fog->Node()->GetComponentsInChildren<Renderer>(true)) {
                if (renderer->Enabled() && renderer->Node()->ActiveInHierarchy())
                    return true;
            }
        }
        return false;
    }
};

TEST_F(AdventureCheatsTest, ResettingTheTutorialsForgetsEveryAdventureLessonAndSavesAtOnce) {
    // Every occurrence goes; a lesson with no placements, which may start anywhere, is not one of the adventures'.
    Resolve<TutorialsData>()->CompletedTutorials = {"AdventureDestroyTutorial",  "LeaguesTutorial",
                                                    "AdventureDynamiteTutorial", "AdventureDestroyTutorial",
                                                    "StoryBookTutorial",         "NoLongerDefined"};
    Resolve<IGameStateController>()->SetEnabled(false);
    Make<ResetAdventureTutorialsCheat>()->Execute();
    EXPECT_THAT(Resolve<TutorialsData>()->CompletedTutorials,
                ElementsAre("LeaguesTutorial", "StoryBookTutorial", "NoLongerDefined"));
    EXPECT_TRUE(Resolve<IGameStateController>()->IsEnabled());

    // Also with none to forget, the command saves, with saving switched back on.
    Resolve<TutorialsData>()->CompletedTutorials = {"LeaguesTutorial"};
    Resolve<IGameStateController>()->SetEnabled(false);
    Make<ResetAdventureTutorialsCheat>()->Execute();
    RestartFromSave();
    EXPECT_THAT(Resolve<TutorialsData>()->CompletedTutorials, ElementsAre("LeaguesTutorial"));
}

TEST_F(AdventureCheatsTest, ResettingTheAdventuresKeepsTheCurrentOneAndResettingTheItemsDropsThemAll) {
    const Ref<AdventuresData> adventures = Resolve<AdventuresData>();
    const Ref<AdventureData> current = Resolve<AdventureController>()->InitAdventure("FoggyRavine_1");
    adventures->CompletedAdventures.Add("FoggyRavine_1");
    adventures->LastCompletedQuest = "A1L1Quest002";
    Make<ResetAdventresCheat>()->Execute();
    EXPECT_EQ(adventures->CurrentAdventure(), current);
    EXPECT_EQ(adventures->ActiveAdventures->Count(), 0);
    EXPECT_EQ(adventures->CompletedAdventures.Count(), 0);
    EXPECT_EQ(adventures->LastCompletedQuest, "");

    const Ref<IAdventureItemsController> items = Resolve<IAdventureItemsController>();
    items->Add(ItemType::Wood, 3, {});
    Make<ResetAdventureItemsCheat>()->Execute();
    EXPECT_EQ(Resolve<ItemsData>()->Items->Count(), 0);
    // A kind given after the reset gets its entry again.
    items->Add(ItemType::Wood, 2, {});
    EXPECT_EQ(items->GetItemData(ItemType::Wood)->Amount(), 2);
}

TEST_F(AdventureCheatsTest, UnlockingTheAreasOpensTheLoadedLevelForTheVisitAndDoesNothingOutsideOne) {
    Make<UnlockAdventureAreasCheat>()->Execute();
    Resolve<IGameStateController>()->SetEnabled(true);
    Resolve<AdventureController>()->InitAdventure("FoggyRavine_1");
    Load();
    const std::vector<std::string> all = {"Main_0", "Main_1", "Main_2", "Main_3", "Main_4", "Main_5"};
    EXPECT_EQ(LockedAreas(), all) << "no quest has started";
    RunFrames(2);
    {
        // The fog switch and the unlock work on the same level: the fog hides and shows again, and hidden, it lifts
        // unseen.
        EXPECT_TRUE(SomeFogShows());
        const Ref<DisableAdventureFogRenderingCheat> fog = Make<DisableAdventureFogRenderingCheat>();
        fog->Execute();
        EXPECT_FALSE(SomeFogShows());
        fog->Execute();
        EXPECT_TRUE(SomeFogShows());
        fog->Execute();
        Make<UnlockAdventureAreasCheat>()->Execute();
        EXPECT_THAT(LockedAreas(), IsEmpty());
        RunFrames(1);
        EXPECT_FALSE(SomeFogShows());
        RunSeconds(5);
        const Ref<UnlockableArea> last = Resolve<AdventureController>()->CurrentLevel()->Areas()->GetById("Main_5");
        const Ref<Tilemap> lastMap = last->GetTilemap();
        EXPECT_FALSE(
            _level->Resolve<TileFogSystem>()->IsPositionInFog(lastMap->CellToWorld(lastMap->PaintedCells().front())))
            << "the fog over the last area has lifted";
    }

    // A save after it keeps nothing of it: the next load locks again the areas whose conditions do not hold.
    Resolve<IGameStateController>()->Save(false);
    RestartFromSave();
    Resolve<AdventureController>()->InitAdventure("FoggyRavine_1");
    Load();
    EXPECT_THAT(LockedAreas(), Contains("Main_5")) << "the last area's condition does not hold";
    EXPECT_THAT(TakeErrors(), IsEmpty());
}

} // namespace
} // namespace TansyBrook
