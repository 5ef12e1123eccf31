#include <fstream>
#include <sstream>

#include "app/application.h"
#include "drive/pointer.h"
#include "launch/launch_screen.h"
#include "main_screen/main_screen.h"
#include "model/quests/quests_data.h"
#include "model/quests/tutorials_data.h"
#include "model/resources/resources_data.h"
#include "persistence/game_state_controller.h"
#include "quests/progress/quests_controller.h"
#include "quests/tutorial/tutorial_controller.h"
#include "settings/consent_windows.h"
#include "support/launched_game_test.h"
#include "ui/elements/element_manager.h"

namespace TansyBrook {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

class TutorialsInPlayTest : public LaunchedGameTest {
protected:
    void PlayToTheCottage() {
        SceneObject::Create("Application")->AddComponent<Application>();
        RunUntil([] { return Open<AskGdprWindow>() || Open<LaunchScreen>(); });
        RunSeconds(1);
        if (Open<AskGdprWindow>())
            Tap<AskGdprWindow>("Accept");
        Tap<LaunchScreen>("Start");
        WaitForTheCottage();
    }

    /// The first-quest lesson as it ships, after the prologue in place of the painting lessons, with their stars.
    void WriteQuestLessonOverlay() const {
        for (const char* file : {"Defs/Tutorials.json", "Defs/Resources.json"}) {
            std::ifstream in(ProjectFolder() / "tests/scenarios/overlays/onboarding_quest" / file);
            std::stringstream text;
            text << in.rdbuf();
            WriteContent(file, text.str());
        }
    }

    static int Stars() { return Resolve<ResourcesData>()->Get(ResourceType::Star)->Amount(); }

    /// Waits until the lesson points at the element, and clicks it as the player would.
    void ClickPointedAt(std::string_view id) {
        Ref<IElement> element;
        RunUntil([&] {
            element = Resolve<ElementManager>()->FindElement(id);
            const auto highlightable = element ? element.As<IHighlightable>() : nullptr;
            return highlightable && highlightable->IsHighlighted();
        });
        RunSeconds(0.5);
        element.As<IClickable>()->Click();
        RunFrames(2);
    }

    /// Leads the lesson from its first words to the first quest's stage, which it buys.
    void StartTheFirstStage() {
        RunUntil([] { return Resolve<TutorialController>()->CheckTutorialPlaying(QuestLesson); });
        RunSeconds(3);
        Pointer::Tap(Open<MainScreen>()->Node());
        ClickPointedAt("MainScreen/QuestsButton");
        ClickPointedAt("Dashboard/Quest/00_001_Arrival/Start");
        RunUntil([] { return Resolve<IQuestPlayer>()->IsPlaying(); });
    }

    static constexpr const char* QuestLesson = "ShortBeginning_FirstQuestTutorial";
};

// A new player's first run, with a lesson after the prologue whose template is missing: the error is logged where the
// lesson would begin, and the game goes on to the cottage with saving on and no lesson held.
TEST_F(TutorialsInPlayTest, ALessonWhoseTemplateIsMissingLeavesTheGameSaving) {
    WriteContent("Defs/Tutorials.json", R"({"Tutorials": [
        {"Id": "Broken", "Fsm": "Tutorials/Missing", "AllowedPlacements": ["QuestQuit", "PrepareQueue"]}]})");
    PlayToTheCottage();

    EXPECT_THAT(TakeErrors(), Contains(HasSubstr("Resource Tutorials/Missing not found")));
    EXPECT_FALSE(Resolve<TutorialController>()->IsPlaying());
    EXPECT_TRUE(Resolve<IGameStateController>()->IsEnabled());
    EXPECT_TRUE(Resolve<TutorialsData>()->CompletedTutorials.empty());
    EXPECT_TRUE(Open<MainScreen>());
}

// A lesson after the prologue that ends as it begins: it is recorded once and saved, and a kill does not bring it back.
TEST_F(TutorialsInPlayTest, AFinishedLessonIsSavedAndDoesNotComeBack) {
    WriteContent("Templates/Tutorials/Test/Done.json", R"({"StateMachineAutoInjector": {},
        "StateMachine": {"States": {"Done": {"Actions": [{"$Type": "FinishTutorialAction"}]}}}})");
    WriteContent("Defs/Tutorials.json", R"({"Tutorials": [
        {"Id": "Quick", "Fsm": "Tutorials/Test/Done", "AllowedPlacements": ["QuestQuit", "PrepareQueue"]}]})");
    PlayToTheCottage();
    EXPECT_THAT(TakeMessages(), Contains("Tutorial started: Tutorials/Test/Done"));
    EXPECT_THAT(Resolve<TutorialsData>()->CompletedTutorials, ElementsAre("Quick"));
    EXPECT_TRUE(Resolve<IGameStateController>()->IsEnabled());

    Restart();
    PlayToTheCottage();
    EXPECT_THAT(TakeMessages(), Not(Contains(HasSubstr("Tutorial started"))));
    EXPECT_THAT(Resolve<TutorialsData>()->CompletedTutorials, ElementsAre("Quick"));
}

// The first-quest lesson buys the first stage with saving off, so a kill while it plays gives the star back and the
// lesson comes again; once the stage has ended with its important save, which switches saving on, a kill does not
// bring the lesson back to buy the next stage, and the star is spent once.
TEST_F(TutorialsInPlayTest, TheFirstQuestLessonStopsOnceItsStageIsSaved) {
    WriteQuestLessonOverlay();
    PlayToTheCottage();
    StartTheFirstStage();
    EXPECT_EQ(Stars(), 2);
    EXPECT_FALSE(Resolve<IGameStateController>()->IsEnabled());

    Restart();
    PlayToTheCottage();
    EXPECT_THAT(TakeMessages(), Contains("Tutorial started: Tutorials/QuestTutorial"));
    EXPECT_EQ(Stars(), 3);
    StartTheFirstStage();

    // The stage's end, as its cutscene reaches it, and a kill right after its save.
    Resolve<QuestsController>()->FinishQuest(Resolve<QuestsData>()->FindActiveQuest("00_001_Arrival"));
    Restart();
    PlayToTheCottage();
    RunSeconds(3);
    EXPECT_FALSE(Resolve<TutorialController>()->CheckTutorialPlaying(QuestLesson));
    EXPECT_THAT(TakeMessages(), Not(Contains("Tutorial started: Tutorials/QuestTutorial")));
    EXPECT_TRUE(Resolve<QuestsData>()->CompletedQuests.Contains("00_001_Arrival"));
    EXPECT_EQ(Stars(), 2);
    EXPECT_THAT(Resolve<TutorialsData>()->CompletedTutorials, Not(Contains(QuestLesson)));
}

} // namespace
} // namespace TansyBrook
