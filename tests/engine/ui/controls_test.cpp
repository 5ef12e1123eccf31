/*
 * Drives the controls as a player would, with taps, drags, wheel turns and typing, and reads the
 * result from the nodes. The pointer coordinates refer to a screen whose middle is (540, 960), and
 * a shown node without a position is centred there. Several expected values follow from that, and
 * from the first 20 units of a drag being spent on recognising it.
 */
#include "engine/ui/controls/input_field.h"
#include "engine/ui/controls/scroll_rect.h"
#include "engine/ui/controls/slider.h"
#include "engine/ui/controls/toggle.h"
#include "engine/ui/graphics/canvas_group.h"
#include "engine/ui/graphics/text.h"
#include "support/ui_test.h"

namespace Engine {
namespace {

using UiControls = UiTest;

// The first tap must do nothing, because the group on the same node is not interactable. The
// second action names no target, so its member path starts at the button's own node and reaches
// the group's alpha.
TEST_F(UiControls, AButtonRunsItsActionsUnlessAGroupLocksIt) {
    const auto node = Show(R"({"size": [200, 100], "Image": {}, "CanvasGroup": {"Interactable": false},
        "Button": {"OnClick": [{"Target": "Hint", "Member": "Active", "Value": true},
                               {"Member": "CanvasGroup.Alpha", "Value": 0.5}]},
        "children": [{"name": "Hint", "active": false}]})");
    Pointer::Tap(node);
    EXPECT_FALSE(node->Find("Hint")->Active());
    node->GetComponent<CanvasGroup>()->SetInteractable(true);
    Pointer::Tap(node);
    EXPECT_TRUE(node->Find("Hint")->Active());
    EXPECT_EQ(node->GetComponent<CanvasGroup>()->Alpha(), 0.5f);
}

TEST_F(UiControls, AGroupKeepsOneToggleOn) {
    const auto tabs = Show(R"({"ToggleGroup": {}, "HorizontalLayoutGroup": {}, "children": [
        {"name": "A", "size": [100, 100], "Image": {}, "Toggle": {"IsOn": true, "WhenOn": "Tick"},
         "children": [{"name": "Tick"}]},
        {"name": "B", "size": [100, 100], "Image": {}, "Toggle": {}}]})");
    Pointer::Tap(tabs->Find("B"));
    // Tapping the toggle that is already on must not turn it off, or the group would be left with
    // none. Turning A off has also hidden its Tick.
    Pointer::Tap(tabs->Find("B"));
    EXPECT_EQ(tabs->GetComponent<ToggleGroup>()->ActiveToggle()->Node()->Name(), "B");
    EXPECT_FALSE(tabs->Find("Tick")->Active());
}

TEST_F(UiControls, ASliderFollowsTheFingerWithinItsRange) {
    const auto node = Show(R"({"size": [400, 40], "Image": {},
        "Slider": {"Value": 5, "MaxValue": 10, "WholeNumbers": true, "Fill": "Fill"},
        "children": [{"name": "Fill", "anchor": "fill"}]})");
    EXPECT_EQ(node->Find("Fill")->Size().x, 200);
    // The slider's left edge is at 540 - 200 = 340, so this press lies 85 of 400 along: 2.125 of
    // 10, rounded to 2.
    Pointer::Press({425, 960});
    EXPECT_EQ(node->GetComponent<Slider>()->Value(), 2);
    // The finger is now far right of the slider and off its height, yet it still holds the handle;
    // the value stops at the maximum and the fill at full width.
    Pointer::MoveTo({1000, 0});
    EXPECT_EQ(node->Find("Fill")->Size().x, 400);
}

// The content is 8400 taller than the view, so the offset rests between 0 and 8400.
TEST_F(UiControls, AScrollViewFlingsSpringsBackAndTakesTheWheel) {
    const auto node = Show(R"({"size": [600, 600], "ScrollRect": {},
        "children": [{"anchor": "top-edge", "size": [0, 9000]}]})");
    const auto scroll = node->GetComponent<ScrollRect>();
    const auto offset = [&] { return scroll->Content->AnchoredPosition().y; };

    // Pulling down at the top goes past the limit but with resistance, so less than the full drag
    // shows; then the content springs back to 0.
    Pointer::Drag(node, {0, -300});
    EXPECT_THAT(offset(), testing::AllOf(testing::Lt(-20), testing::Gt(-200)));
    RunSeconds(1);
    EXPECT_NEAR(offset(), 0, 0.01);

    // Two wheel steps move 400, that is 200 each.
    Pointer::Wheel(node, -2);
    RunSeconds(1);
    EXPECT_NEAR(offset(), 400, 0.01);

    // The drag alone would end near 400 + 180 = 580; passing 900 takes the fling that follows,
    // which has died out after five seconds.
    Pointer::Drag(node, {0, 200});
    RunSeconds(5);
    EXPECT_GT(offset(), 900);
    EXPECT_EQ(scroll->Velocity, Vector2(0));

    // Normalized 0 is the bottom, so another turn of the wheel downwards has nowhere to go.
    scroll->SetVerticalNormalizedPosition(0);
    Pointer::Wheel(node, -2);
    RunSeconds(1);
    EXPECT_NEAR(offset(), 8400, 0.01);
    EXPECT_NEAR(scroll->VerticalNormalizedPosition(), 0, 1e-5);
}

// The larger part of a movement decides who takes it: the strip scrolls sideways, and the upright
// drag passes to the list around it. The small part across is ignored. Without inertia the results
// are exact: 200 - 20 = 180.
TEST_F(UiControls, AStripHandsUprightDragsToTheListAroundIt) {
    const auto list = Show(R"({"size": [600, 600], "ScrollRect": {"Inertia": false}, "children": [
        {"name": "Page", "anchor": "top-edge", "size": [0, 2000], "children": [
            {"name": "Strip", "anchor": "top-edge", "size": [0, 400],
             "ScrollRect": {"Horizontal": true, "Vertical": false, "Inertia": false},
             "children": [{"name": "Cards", "anchor": "left-edge", "size": [2000, 0]}]}]}]})");
    Pointer::Drag(list->Find("Strip"), {-200, 20});
    Pointer::Drag(list->Find("Strip"), {-20, 200});
    EXPECT_NEAR(list->Find("Cards")->AnchoredPosition().x, -180, 0.01);
    EXPECT_NEAR(list->Find("Page")->AnchoredPosition().y, 180, 0.01);
}

TEST_F(UiControls, AnInputFieldEditsOnlyWhileItHasTheKeyboard) {
    const auto node = Show(R"({"size": [600, 100], "Image": {}, "InputField": {"CharacterLimit": 5},
        "children": [{"anchor": "fill", "Text": {"Alignment": "Left"}}]})");
    const auto field = node->GetComponent<InputField>();
    Pointer::Type("lost");
    Pointer::Tap(node);
    // The line break is dropped and the limit of 5 counts characters, not bytes, so "Приве"
    // remains. Moving left and deleting then removes the "в" before the last letter.
    Pointer::Type("При\nвет");
    Pointer::PressKey(KeyCode::Left);
    Pointer::PressKey(KeyCode::Backspace);
    EXPECT_EQ(field->Label->GetText(), "Прие");

    field->ContentType = InputContent::Integer;
    // This selects the whole text, so typing replaces it. An integer takes a minus just at the
    // front, so "x", "." and the last "-" are refused and "-12" is left.
    Pointer::PressKey(KeyCode::A, false, true);
    Pointer::Type("-1x.2-");
    Pointer::Tap({10, 10});
    Pointer::Type("3");
    EXPECT_EQ(field->GetText(), "-12");
}

// The stored text and the label differ: the field keeps what was typed, and the label shows one
// dot per character. The "ö" takes two bytes but gets a single dot and is stepped over as one
// character.
TEST_F(UiControls, AMaskedInputFieldShowsADotForEachCharacter) {
    const auto node = Show(R"({"size": [600, 100], "Image": {}, "InputField": {"Masked": true},
        "children": [{"anchor": "fill", "Text": {"Alignment": "Left"}}]})");
    const auto field = node->GetComponent<InputField>();
    Pointer::Tap(node);
    Pointer::Type("cöde");
    Pointer::PressKey(KeyCode::Left);
    Pointer::PressKey(KeyCode::Backspace);
    EXPECT_EQ(field->GetText(), "cöe");
    EXPECT_EQ(field->Label->GetText(), "\u2022\u2022\u2022");
}

} // namespace
} // namespace Engine
