/*
 * Sends pointer, focus and key events into a canvas and checks which nodes hear them and in what
 * order. The probes append their node's name and a word to a game-local string, and TakeTrace
 * returns and empties it, so a comparison starts from the previous read. The first tests follow
 * whole gestures through the event system; the last three ask it directly what a ray hits under
 * sorting, groups and masks. The screen's middle is (540, 960), where Item lies.
 */
#include "engine/ui/events/event_system.h"

#include "engine/host/screen.h"
#include "engine/input/input.h"
#include "engine/ui/events/handlers.h"
#include "engine/ui/graphics/canvas.h"
#include "engine/ui/graphics/canvas_group.h"
#include "engine/ui/graphics/graphic.h"
#include "runtime/objects/game_local.h"
#include "runtime/types/describe.h"
#include "support/ui_test.h"

namespace Engine {
namespace {

struct PointerTrace {
    std::string Text;
};

std::string TakeTrace() {
    return std::exchange(GameLocal<PointerTrace>().Text, "");
}

// Writes one handler that adds "Node:word " to the trace. Word must be a string literal, because
// it is joined to its neighbours by literal concatenation.
#define TRACED(Method, Word)                                                                                           \
    void Method(const Ref<PointerEventData>&) override {                                                               \
        GameLocal<PointerTrace>().Text += Node()->Name() + ":" Word " ";                                               \
    }

class PressProbe : public Component, public IPointerDownHandler, public IPointerUpHandler, public IPointerClickHandler {
    TRACED(OnPointerDown, "down")
    TRACED(OnPointerUp, "up")
    TRACED(OnPointerClick, "click")
};

class DragProbe : public Component, public IBeginDragHandler, public IDragHandler, public IEndDragHandler {
    TRACED(OnBeginDrag, "begin")
    TRACED(OnDrag, "drag")
    TRACED(OnEndDrag, "end")
};

class DropProbe : public Component, public IDropHandler, public IPointerEnterHandler, public IPointerExitHandler {
    TRACED(OnDrop, "drop")
    TRACED(OnPointerEnter, "enter")
    TRACED(OnPointerExit, "exit")
};

DESCRIBE(PressProbe, Component) {}
DESCRIBE(DragProbe, Component) {}
DESCRIBE(DropProbe, Component) {}

// Item's image sits on a child without handlers, so a press there has to travel up to Item, and a
// drag further up to List. Root must be declared before Item, whose initializer searches it. Both
// are weak, so a test can destroy the tree while they still exist.
class PointerEvents : public UiTest {
protected:
    Weak<SceneObject> Root = Instantiate(R"({"Canvas": {}, "children": [
        {"name": "List", "size": [600, 600], "DragProbe": {}, "children": [
            {"name": "Item", "size": [200, 200], "PressProbe": {}, "children": [{"anchor": "fill", "Image": {}}]}]},
        {"name": "Bin", "position": [0, 600], "size": [200, 200], "Image": {}, "DropProbe": {}}]})");
    Weak<SceneObject> Item = Root->Find("Item");
};

TEST_F(PointerEvents, AShakyTapClicksButADragTakesThePressAway) {
    Pointer::Press(Item);
    // Five units of movement are still a tap.
    Pointer::MoveTo({545, 960});
    Pointer::Release();
    EXPECT_EQ(TakeTrace(), "Item:down Item:up Item:click ");

    // Item handles no drags, so List, the nearest parent that does, takes over; Item gets its "up"
    // at once and no click. The second step reaches Bin, which is entered before that step's drag
    // is reported. On release the drop comes before the end of the drag.
    Pointer::Drag(Item, {0, 600}, 2);
    EXPECT_EQ(TakeTrace(), "Item:down List:begin Item:up List:drag Bin:enter List:drag Bin:drop List:end Bin:exit ");
}

// The four events are queued before any frame runs. If a frame merged them, a press and its
// release would cancel out; instead both taps arrive, and they count as a double tap.
TEST_F(PointerEvents, TapsFasterThanFramesAreNotLost) {
    for (int tap = 0; tap < 2; ++tap) {
        Screen::Post({.Type = HostEvent::Kind::MouseDown, .Position = {540, 960}});
        Screen::Post({.Type = HostEvent::Kind::MouseUp, .Position = {540, 960}});
    }
    RunFrames(4);
    EXPECT_EQ(TakeTrace(), "Item:down Item:up Item:click Item:down Item:up Item:click ");
    EXPECT_EQ(Input::Touches().at(0).TapCount, 2);
}

TEST_F(PointerEvents, AnInterruptedPressEndsWithoutAClick) {
    Pointer::Press(Item);
    // Switching the event system off ends the press with an "up" but no click, and the real
    // release later adds nothing.
    EventSystem::Current().SetEnabled(false);
    RunFrames();
    EventSystem::Current().SetEnabled(true);
    Pointer::Release();
    EXPECT_EQ(TakeTrace(), "Item:down Item:up ");

    Pointer::Press(Item);
    // Losing focus has the same effect and also removes the touch itself.
    Screen::Post({.Type = HostEvent::Kind::FocusLost});
    RunFrames(2);
    EXPECT_EQ(TakeTrace(), "Item:down Item:up ");
    EXPECT_EQ(Input::TouchCount(), 0);
    Screen::Post({.Type = HostEvent::Kind::FocusGained});

    Pointer::Press(Item);
    // The pressed node is gone at once, so the movement and release that follow must cope without
    // it and report nothing, not even an "up".
    Root->DestroyNow();
    Pointer::MoveTo({0, 0});
    Pointer::Release();
    EXPECT_EQ(TakeTrace(), "Item:down ");
}

TEST_F(PointerEvents, AnUnfocusedGameDropsWhatArrivesMeanwhileAndTheClickThatBringsItBack) {
    using enum HostEvent::Kind;
    Game& game = Game::Current();
    Pointer::Press(Item);
    game.SetFocused(false);
    RunFrames();
    EXPECT_EQ(TakeTrace(), "Item:down Item:up ");
    // A release, a tap, a wheel turn and a key all arrive while the game is unfocused. None may
    // have an effect now, nor be replayed when focus returns.
    Pointer::Release();
    Pointer::Tap(Item);
    Pointer::Wheel(Item, 1);
    EXPECT_EQ(Input::Wheel(), Vector2(0));
    Screen::Post({.Type = KeyDown, .Key = "Escape"});
    RunFrames();
    EXPECT_FALSE(Input::IsKeyHeld(KeyCode::Escape));
    game.SetFocused(true);
    RunFrames(2);
    EXPECT_EQ(TakeTrace(), "");

    game.SetFocused(false);
    const Vector2 point = Pointer::Spot(Item);
    // The press arrives before the focus does and is dropped, so the release that follows belongs
    // to no press. The click that brings the game back therefore triggers nothing, and the next
    // tap works normally.
    for (const auto kind : {MouseDown, FocusGained, MouseUp})
        Screen::Post({.Type = kind, .Position = point});
    RunFrames(2);
    EXPECT_EQ(TakeTrace(), "");
    EXPECT_EQ(Input::TouchCount(), 0);
    Pointer::Tap(Item);
    EXPECT_EQ(TakeTrace(), "Item:down Item:up Item:click ");
}

TEST_F(PointerEvents, RaycastsHonourSortingGroupsAndMasks) {
    const auto top = Instantiate(R"({"name": "Top", "size": [50, 50], "RectMask": {}, "CanvasGroup": {},
        "Canvas": {"OverrideSorting": true, "SortingOrder": 5},
        "children": [{"name": "Cover", "size": [400, 400], "Image": {}}]})",
                                 Root);
    // As the first sibling, Top would lie behind the rest; a hit on it can come only from its
    // sorting order of 5.
    top->SetAsFirstSibling();
    const auto hits = [](Vector2 point, const Ref<SceneObject>& node) {
        return EventSystem::Current().Raycast(point).Node->IsWithin(node);
    };
    EXPECT_TRUE(hits({540, 960}, top));
    // Cover reaches 200 units from the middle, but the mask lets just 25 through. This point is 60
    // away, so the ray passes to Item, which reaches 100.
    EXPECT_TRUE(hits({600, 960}, Item));
    top->GetComponent<CanvasGroup>()->SetBlocksRaycasts(false);
    EXPECT_TRUE(hits({540, 960}, Item));
    // Cover's own group ignores the one above, so it takes the pointer again although Top lets it
    // through.
    top->Find("Cover")->AddComponent<CanvasGroup>()->SetIgnoreParentGroups(true);
    EXPECT_TRUE(hits({540, 960}, top));

    // A group faded all the way out has left the screen and lets the pointer through, though it blocks raycasts; a
    // clear graphic of a group still in sight takes the pointer.
    top->Find("Cover")->GetComponent<CanvasGroup>()->SetAlpha(0);
    EXPECT_TRUE(hits({540, 960}, Item));
    top->Find("Cover")->GetComponent<CanvasGroup>()->SetAlpha(0.05f);
    top->Find("Cover")->GetComponent<Graphic>()->SetAlpha(0);
    EXPECT_TRUE(hits({540, 960}, top));
}

// Both children lie 300 units from the middle of a view that reaches just 100. Hidden is cut off
// and cannot be hit, while Lifted sorts itself and so escapes the mask.
TEST_F(PointerEvents, AMaskHidesWhatItCutsOffButNotACanvasThatSortsItself) {
    const auto view = Instantiate(R"({"name": "View", "position": [0, -600], "size": [200, 200], "RectMask": {},
        "children": [{"name": "Hidden", "position": [0, 300], "size": [200, 200], "Image": {}},
                     {"name": "Lifted", "position": [300, 0], "size": [200, 200], "Image": {},
                      "Canvas": {"OverrideSorting": true}}]})",
                                  Root);
    const auto hit = [](const Ref<SceneObject>& node) {
        const Ref<SceneObject> found =
            EventSystem::Current().Raycast(LocalToScreenPoint(*node, node->LocalRect().Center())).Node;
        return found && found->IsWithin(node);
    };
    EXPECT_FALSE(hit(view->Find("Hidden")));
    EXPECT_TRUE(hit(view->Find("Lifted")));
}

TEST_F(PointerEvents, AMaskJustBesideTheMiddleOfANarrowViewStillShowsWhatItHolds) {
    // The fixture's own canvas must not catch the ray first.
    Root->SetActive(false);
    // Near the middle of a narrow perspective the ray runs so nearly along the canvas's axis that the walk takes it as
    // parallel, though it meets the canvas a few units beside the point in front of the camera where it starts.
    const auto world = Instantiate(R"({"children": [
        {"name": "Eye", "Camera": {"Orthographic": false, "FieldOfView": 1}},
        {"Canvas": {"Mode": "Camera", "WorldCamera": "Eye", "PlaneDistance": 100}, "children": [
            {"name": "View", "position": [102, 0], "size": [200, 200], "RectMask": {}, "children": [
                {"name": "Shown", "anchor": "fill", "Image": {}}]}]}]})");
    RunFrames();
    const Ref<SceneObject> shown = world->Find("Shown");
    // View's left edge is 102 - 100 = 2 units right of the middle. Two more units inside it give
    // 4, so the point should fall on (544, 960); the assertion confirms this before the ray is
    // tested.
    const Vector2 point = LocalToScreenPoint(*shown, shown->LocalRect().Min() + Vector2(2, 100));
    ASSERT_LT(glm::distance(point, Vector2(544, 960)), 0.5f);
    EXPECT_EQ(EventSystem::Current().Raycast(point).Node, shown);
}

} // namespace
} // namespace Engine
