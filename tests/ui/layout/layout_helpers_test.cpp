/*
 * Shows small layouts built from JSON and checks the positions, sizes and text that the layout
 * helpers leave after rebuilds or frames.
 */
#include "engine/ui/controls/input_field.h"
#include "engine/ui/controls/toggle.h"
#include "engine/ui/graphics/graphic.h"
#include "engine/ui/layout/layout.h"
#include "support/ui_test.h"
#include "ui/layout/scroll_helpers.h"

namespace TansyBrook {
namespace {

using LayoutHelpersTest = UiTest;

TEST_F(LayoutHelpersTest, ACurvedRowFillsFromItsEndsAndDoesNotBendFurtherAtEachPass) {
    const auto row =
        Show(R"({"size": [400, 100], "CurvedLayout": {"AlignMode": "LastInCenter", "Curve": [[0, 0], [1, -1]],
        "CurveMultiplier": [150, 60], "RotationCenterOffset": [0, -210, 0]}, "children": [
        {"size": [100, 100]}, {"size": [100, 100]}, {"size": [100, 100]}, {"size": [100, 100]}]})");
    // The first two children take the outer places and the last two the inner ones. The drop grows
    // with the distance from the middle: at x = 150 it is the full 60, at x = 50 a third of it,
    // 20.
    const Vector2 places[] = {{-150, -60}, {150, -60}, {-50, -20}, {50, -20}};
    // The second pass starts from children already bent, and must arrive at the same places.
    for (int pass = 0; pass < 2; ++pass) {
        Layout::Rebuild(*row);
        for (int child = 0; child < 4; ++child)
            EXPECT_LT(glm::distance(Vector2(row->Children()[child]->LocalPosition()), places[child]), 0.01f) << child;
    }
    // The child at (-150, -60) is turned away from the centre at (0, -210). That direction is
    // (-150, 150), a lean of 45 degrees to the left.
    const Vector3 up = row->Children()[0]->LocalRotation() * Vector3(0, 1, 0);
    EXPECT_NEAR(up.x, -std::sqrt(0.5), 0.001);
}

TEST_F(LayoutHelpersTest, TheAlignedItemOfAScrollViewSwellsAndAFitterFollowsIt) {
    const auto view = Show(R"({"size": [200, 200], "ScrollRect": {"Movement": "Unrestricted"},
        "ScrollAligner": {"Scroll": ".", "AlignTarget": "Item"}, "children": [
        {"size": [200, 2000], "children": [{"name": "Item", "position": [0, -250], "size": [100, 100],
            "ScrollItemBubbleEffect": {"MaxDistance": 500, "ScaleSize": true}}]},
        {"name": "Shadow", "RectSizeFitter": {"TrackedTransform": "Item"}}]})");
    const auto item = view->Find("Item");
    // The item starts 250 from the middle of the view, half of MaxDistance, and so has half of its
    // growth. Once aligned it reaches 150, which the fitter copies.
    EXPECT_FLOAT_EQ(item->LocalScale().x, 1.25f);
    RunFrames(4);
    EXPECT_NEAR(view->Find("Shadow")->Size().x, 150, 0.01);
    // Deactivating the item must give back the size it had before the effect changed it.
    item->SetActive(false);
    EXPECT_EQ(item->Size(), Vector2(100));
}

TEST_F(LayoutHelpersTest, ForbiddenCharactersAreRemovedWhole) {
    const auto field = Show(R"({"size": [400, 100], "InputField": {}, "children": [{"Text": {}}],
        "InputFieldCharactersInvalidator": {"ForbiddenCharacters": "<ж"}})")
                           ->GetComponent<InputField>();
    // In UTF-8 'ж' takes two bytes and shares the first with 'и' and 'к', so removal byte by byte
    // would damage the letters that stay.
    field->SetText("<ёжик<");
    RunFrames();
    EXPECT_EQ(field->GetText(), "ёик");
}

TEST_F(LayoutHelpersTest, ASwitchStartsInPlaceAndThenSlides) {
    const auto control = Show(R"({"Toggle": {}, "SlideToggleTweener": {"Toggle": ".", "SwitcherRoot": "Knob",
        "SwitcherIcon": "Knob", "ActiveBack": "On", "DisabledBack": "Off", "ActivePosition": [40, 0], "DisabledPosition": [-40, 0]},
        "children": [{"name": "Off", "Image": {}}, {"name": "On", "Image": {}}, {"name": "Knob", "Image": {}}]})");
    const auto knob = [&] { return control->Find("Knob")->AnchoredPosition().x; };
    // The first placement is immediate. Only a later change of the toggle slides the knob, which
    // is why it is caught between both ends after three frames.
    EXPECT_EQ(knob(), -40);
    control->GetComponent<Toggle>()->SetIsOn(true);
    RunFrames(3);
    EXPECT_LT(std::abs(knob()), 40);
    RunSeconds(0.2);
    EXPECT_EQ(knob(), 40);
    EXPECT_EQ(control->Find("Off")->GetComponent<Graphic>()->Alpha(), 0);
}

} // namespace
} // namespace TansyBrook
