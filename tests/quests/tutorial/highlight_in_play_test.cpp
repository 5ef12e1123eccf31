#include <memory>

#include "core/service_locator.h"
#include "drive/pointer.h"
#include "engine/graphs/state_machine.h"
#include "engine/scene/scene.h"
#include "engine/scene/template.h"
#include "engine/ui/events/event_system.h"
#include "engine/ui/graphics/image.h"
#include "painting/view/image_placement.h"
#include "painting/view/tutorial_tool_overlay.h"
#include "runtime/data/json.h"
#include "support/game_test.h"
#include "support/scripted_play.h"
#include "ui/elements/element_manager.h"
#include "ui/elements/highlighter.h"
#include "ui/windows/window_manager.h"

namespace TansyBrook {
namespace {

/// A lesson's first steps: the play button pointed at on the dimmed main screen, everything else locked; once it is
/// tapped, the screen is free while the picture opens, and then a held drag is shown over five cells of it.
constexpr std::string_view Lesson = R"({"name": "Lesson", "StateMachine": {"Variables": {"Cells": [0, 0]}, "States": {
    "Point": {"Actions": [{"$Type": "HightlightElementAction", "Regexp": "^MainScreen/PlayButton$"}],
              "Transitions": {"Next": "Open"}},
    "Open": {"Actions": [{"$Type": "WaitAction", "Time": 12, "FinishEvent": "Shown"}], "Transitions": {"Shown": "Drag"}},
    "Drag": {"Actions": [{"$Type": "ShowTutorialToolOverlayAction", "Size": [1, 5], "Offset": {"Variable": "Cells"},
                          "GesturePrefab": "Tutorials/TouchTutorial/DragGestureWidget"}]}}}})";

struct Seen {
    Weak<SceneObject> Lesson;
    /// What a tap on the gold counter reached while the dim showed.
    std::string GoldTapReached;
    bool OverlayShown = false;
};

/// Watches the lesson, and tells it where the picture's middle in view is.
class LessonDriver final : public Component {
public:
    std::shared_ptr<Seen> Watch;

private:
    void Update() override {
        const Ref<SceneObject> lesson = Watch->Lesson;
        if (!lesson)
            return;
        const Ref<StateMachine> fsm = lesson->GetComponent<StateMachine>();
        const Ref<HighlighterFadeScreen> fade = HighlighterFadeScreen::Instance();
        if (Watch->GoldTapReached.empty() && fade && fade->Image->Color().a == HighlighterFadeScreen::VisibleAlpha) {
            const Ref<SceneObject> counter =
                Ref<SceneObject>(ServiceLocatorHack::Resolve<WindowManager>()->WindowsParent())->Find("Gold");
            Watch->GoldTapReached = EventSystem::Current().Raycast(Pointer::Spot(counter)).Node->Name();
        }
        const std::vector<Ref<IImagePlacement>> placements = Scene::Current().FindAll<IImagePlacement>();
        if (placements.size() != 1)
            return;
        // The column in view, as a lesson names the cells of its own picture.
        if (fsm->ActiveStateName() == "Open")
            fsm->SetValue("Cells", Vector2(placements.front()->GetFocusedPixelWorldPosition()) + 0.5f);
        if (fsm->ActiveStateName() == "Drag")
            Watch->OverlayShown = placements.front()->TutorialToolOverlay()->IsVisible();
    }
};

TEST(HighlightInPlayTest, TheDimLetsOnlyThePointedControlThroughAndTheGestureShowsOverThePicture) {
    const auto seen = std::make_shared<Seen>();
    PlayScript(R"drive(
        include boot.drive
        wait 1.5
        # Under the dim the counters are out of reach, and the play button and its arrow above it are in sight.
        expect not MainScreen/Gold
        expect not dimmed MainScreen/PlayButton
        expect MainScreen/PlayButton/Arrow
        tap MainScreen/PlayButton
        until LevelsFeedWindow/Tile[0]
        expect not dimmed LevelsFeedWindow/Tile[0]
        tap LevelsFeedWindow/Tile[0]
        until StartGameWindow/Start
        tap StartGameWindow/Start
        wait 12
        wait 1
    )drive",
               [seen] {
                   const Ref<SceneObject> lesson = New<Template>("Lesson", Json::Parse(Lesson))->Instantiate();
                   seen->Lesson = lesson;
                   lesson->AddComponent<LessonDriver>()->Watch = seen;
                   ServiceLocatorHack::Resolve<ElementManager>()
                       ->FindElement("MainScreen/PlayButton")
                       .As<IClickable>()
                       ->OnClick.Subscribe(lesson, [fsm = Weak(lesson->GetComponent<StateMachine>())] {
                           if (fsm)
                               fsm->SendEvent("Next");
                       });
               });
    EXPECT_EQ(seen->GoldTapReached, "Dim");
    EXPECT_TRUE(seen->OverlayShown);
}

} // namespace
} // namespace TansyBrook
