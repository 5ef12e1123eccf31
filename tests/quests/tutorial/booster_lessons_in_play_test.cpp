#include "app/application.h"
#include "catalogue/pictures/level_data.h"
#include "defs/catalogue/level_def.h"
#include "defs/quests/tutorial_def.h"
#include "defs/quests/tutorial_names.h"
#include "engine/graphs/state_machine.h"
#include "launch/launch_screen.h"
#include "level/complete/game_complete_screen.h"
#include "model/quests/tutorials_data.h"
#include "painting/gameplay/core_gameplay.h"
#include "painting/screen/booster_item.h"
#include "painting/screen/toolbar.h"
#include "painting/surface/pixel_image_view.h"
#include "painting/tools/tool.h"
#include "persistence/game_state_controller.h"
#include "quests/tutorial/tutorial.h"
#include "runtime/data/files.h"
#include "runtime/data/json.h"
#include "settings/consent_windows.h"
#include "support/launched_game_test.h"
#include "ui/elements/element_manager.h"
#include "ui/elements/highlighter.h"

namespace TansyBrook {
namespace {

using namespace TutorialNames;
using testing::ElementsAre;
using testing::IsEmpty;

/// The booster lessons after a first lesson that is done as it begins, after the prologue: each lesson that `standIns`
/// names is replaced by one that is done at once, and the others are the game's own.
class BoosterLessonsInPlayTest : public LaunchedGameTest {
protected:
    void UseLessons(std::initializer_list<std::string_view> standIns) {
        WriteContent("Templates/Tutorials/Test/Done.json", R"({"StateMachineAutoInjector": {},
            "StateMachine": {"States": {"Done": {"Actions": [{"$Type": "FinishTutorialAction"}]}}}})");
        Json lessons = Json::Array();
        lessons.Add(Json::Parse(R"({"Id": "ShortBeginning_ColoringTutorial", "Fsm": "Tutorials/Test/Done",
                                    "AllowedPlacements": ["QuestQuit", "PrepareQueue"]})"));
        const Json game = Json::Parse(ReadFile(ProjectFolder() / "content/Defs/Tutorials.json"));
        for (const Json& lesson : game.At("Tutorials").AsArray()) {
            const std::string& id = lesson.At("Id").AsText();
            if (id != SB_Brush && id != SB_Search)
                continue;
            Json used = lesson;
            if (std::ranges::count(standIns, id))
                used.Set("Fsm", "Tutorials/Test/Done");
            lessons.Add(used);
        }
        WriteContent("Defs/Tutorials.json", Json::Object({{"Tutorials", lessons}}).Dump());
    }

    void PlayToTheCottage() {
        SceneObject::Create("Application")->AddComponent<Application>();
        RunUntil([] { return Open<AskGdprWindow>() || Open<LaunchScreen>(); });
        RunSeconds(1);
        if (Open<AskGdprWindow>())
            Tap<AskGdprWindow>("Accept");
        Tap<LaunchScreen>("Start");
        WaitForTheCottage();
    }

    /// The state of the lesson that plays, or empty.
    static std::string LessonState(std::string_view id) {
        const Ref<Tutorial> playing = Resolve<TutorialsData>()->PlayingTutorial;
        if (!playing || playing->Def->Id != id)
            return {};
        const Ref<StateMachine> fsm = playing->Fsm();
        return fsm ? fsm->ActiveStateName() : std::string();
    }

    void RunUntilLessonIn(std::string_view id, std::string_view state) {
        std::string last;
        const auto reached = [&] { return (last = LessonState(id)) == state; };
        try {
            RunUntil(reached);
        } catch (const std::runtime_error&) {
            ADD_FAILURE() << id << " waits for " << state << " in '" << last << "'";
            throw;
        }
        RunSeconds(0.5);
    }

    /// The mascot's line is read: a tap anywhere goes on.
    void ReadTheLine(std::string_view id) {
        RunUntilLessonIn(id, "Intro");
        RunSeconds(1.5);
        Pointer::Tap(ScreenMiddle());
    }

    static Ref<SceneObject> ScreenMiddle() { return Resolve<WindowManager>()->WindowsParent(); }

    static Ref<ITool> Booster(BoosterType type) {
        for (const Ref<BoosterItem>& item : *Resolve<ICoreGameplayController>()->Toolbar()->Items)
            if (item->Type == type)
                return item->Tool;
        return nullptr;
    }

    static Ref<SceneObject> ElementNode(std::string_view id) {
        const Ref<IElement> element = Resolve<ElementManager>()->FindElement(id);
        return element ? element.As<Component>()->Node() : nullptr;
    }

    static int PaintedCells() {
        const PixelList& pixels = Resolve<ICoreGameplayController>()->PixelImageView()->Pixels();
        return static_cast<int>(
            std::ranges::count_if(pixels, [](const Ref<Pixel>& pixel) { return pixel && pixel->IsPainted; }));
    }

    void PressContinue() {
        RunUntil([] {
            const Ref<GameCompleteScreen> screen = Open<GameCompleteScreen>();
            return screen && screen->CanContinueProperty->GetValue();
        });
        Open<GameCompleteScreen>()->OnContinueClick();
        RunFrames(2);
    }

    static void PaintCells(int count) {
        const Ref<PixelImageView> view = Resolve<ICoreGameplayController>()->PixelImageView();
        for (const Ref<Pixel>& pixel : view->Pixels()) {
            if (count == 0)
                return;
            if (pixel && !pixel->IsPainted) {
                view->Paint(pixel, false, true, {PaintContext::SourceType::Test}, std::nullopt, true);
                --count;
            }
        }
    }
};

// The brush lesson follows the first on its own picture with the brush free and the magnifier locked, the brush
// pointed at; killed once the player has painted, the next start plays it again from its start on a clean picture.
TEST_F(BoosterLessonsInPlayTest, TheBrushLessonFollowsTheFirstAndAKillPlaysItAgainFromItsStart) {
    UseLessons({});
    PlayToTheCottage();
    ReadTheLine(SB_Brush);
    RunUntilLessonIn(SB_Brush, "TapBrush");
    EXPECT_THAT(Resolve<TutorialsData>()->CompletedTutorials, ElementsAre(SB_Coloring));
    EXPECT_FALSE(Resolve<IGameStateController>()->IsEnabled());
    EXPECT_EQ(Resolve<ICoreGameplayController>()->Coloring()->Def->Id, "tutorial_brush");
    EXPECT_TRUE(Booster(BoosterType::Brush)->IsFree());
    EXPECT_TRUE(Booster(BoosterType::Search)->IsLocked());
    {
        const Ref<SceneObject> brush = ElementNode("DrawingScreen/Boosters/Brush");
        ASSERT_TRUE(brush);
        const Ref<ButtonHighlighter> highlight = brush->GetComponent<ButtonHighlighter>();
        ASSERT_TRUE(highlight);
        EXPECT_TRUE(highlight->Arrow());
        Pointer::Tap(brush);
    }
    RunUntilLessonIn(SB_Brush, "Sweep");
    EXPECT_TRUE(Booster(BoosterType::Brush)->IsEnabled());
    PaintCells(40);

    Restart();
    PlayToTheCottage();
    ReadTheLine(SB_Brush);
    RunUntilLessonIn(SB_Brush, "TapBrush");
    EXPECT_EQ(PaintedCells(), 0) << "the picture's file kept what the stopped lesson painted";
    EXPECT_THAT(Resolve<TutorialsData>()->CompletedTutorials, ElementsAre(SB_Coloring));
}

// The search lesson, after the brush's: colour 7 is chosen, the magnifier flies to the sprinkle it is told to find,
// and once that cell and then the rest are painted the lesson is recorded and saved, and no lesson comes back.
TEST_F(BoosterLessonsInPlayTest, TheSearchLessonFindsItsSprinkleAndIsDoneWithThePicture) {
    UseLessons({SB_Brush});
    PlayToTheCottage();
    ReadTheLine(SB_Search);
    RunUntilLessonIn(SB_Search, "ChooseColour");
    EXPECT_EQ(Resolve<ICoreGameplayController>()->Coloring()->Def->Id, "tutorial_search");
    EXPECT_TRUE(Booster(BoosterType::Search)->IsFree());
    EXPECT_TRUE(Booster(BoosterType::Brush)->IsLocked());

    Pointer::Tap(ElementNode("DrawingScreen/Palette/7"));
    RunUntilLessonIn(SB_Search, "TapMagnifier");
    Pointer::Tap(ElementNode("DrawingScreen/Boosters/Search"));
    RunUntilLessonIn(SB_Search, "TapPicture");
    // The magnifier takes any tap on the picture; the screen's middle is on it.
    Pointer::Tap(ScreenMiddle());
    RunUntilLessonIn(SB_Search, "PaintFound");
    EXPECT_EQ(PaintedCells(), 0);
    {
        const Ref<PixelImageView> view = Resolve<ICoreGameplayController>()->PixelImageView();
        view->Paint(view->GetFragment(400), false, true, {PaintContext::SourceType::Test}, std::nullopt, true);
    }
    RunUntilLessonIn(SB_Search, "FinishPicture");

    PaintCells(1024);
    RunSeconds(3);
    EXPECT_EQ(LessonState(SB_Search), "LeavePicture") << "the lesson ends only once its rewards are given";
    // The results, and then the rewards.
    PressContinue();
    PressContinue();
    RunUntil([] { return !Resolve<TutorialsData>()->PlayingTutorial; });
    EXPECT_THAT(Resolve<TutorialsData>()->CompletedTutorials, ElementsAre(SB_Coloring, SB_Brush, SB_Search));
    EXPECT_TRUE(Resolve<IGameStateController>()->IsEnabled());
    RunSeconds(3);

    Restart();
    PlayToTheCottage();
    RunSeconds(3);
    EXPECT_FALSE(Resolve<TutorialsData>()->PlayingTutorial);
    EXPECT_THAT(Resolve<TutorialsData>()->CompletedTutorials, ElementsAre(SB_Coloring, SB_Brush, SB_Search));
}

} // namespace
} // namespace TansyBrook
