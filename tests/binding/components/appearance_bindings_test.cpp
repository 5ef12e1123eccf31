/*
 * Shows a node with one binding that governs its visibility, size, fill, colour, sprite or
 * material, changes the bound value and checks what the node displays. Many cases change the value
 * again while a fade, tween or load is still under way, because the last value has to win. Others
 * check the first bind, which applies its value without motion, and input such as an empty key or
 * an invalid slot.
 */
#include "engine/assets/assets.h"
#include "engine/render/material.h"
#include "engine/render/sprite.h"
#include "engine/ui/graphics/canvas_group.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/layout/layout_component.h"
#include "support/bound_node_test.h"

namespace TansyBrook {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// Shortcuts to the shown node. Alpha and Shows dereference their component, so the JSON given to
// Show must include a CanvasGroup or an Image respectively.
class AppearanceBindingsTest : public BoundNodeTest {
protected:
    float Alpha() const { return Get<CanvasGroup>()->Alpha(); }
    float Width() const { return Node->SizeDelta().x; }
    bool Shows(std::string_view key) const {
        // Compares sprite references, so it relies on a repeated load of one key giving the same
        // sprite.
        return Get<Image>()->ShownSprite() == Assets::Current().Load<Sprite>(key);
    }
};

TEST_F(AppearanceBindingsTest, ADelayedNodeGoesThreeSecondsAfterTheLastTrue) {
    Show(R"("BoolActiveBindingDelayed": {"Path": "Flag", "Delay": 1})");
    Model->Flag->SetValue(true);
    RunSeconds(0.5);
    // Drops the wait begun by the first true, which would have ended at 1 s. The node is still
    // inactive at 1.4 s, as the second true started a new wait.
    Model->Flag->SetValue(false);
    Model->Flag->SetValue(true);
    RunSeconds(0.9);
    EXPECT_FALSE(Node->Active());
    // Counted from the second true, the node appears after about 1 s and goes some 3 s later: it
    // is active at 3.9 s and inactive at 4.1 s.
    RunSeconds(3);
    EXPECT_TRUE(Node->Active());
    RunSeconds(0.2);
    EXPECT_FALSE(Node->Active());
}

TEST_F(AppearanceBindingsTest, AFadeStartsWithoutMotionAndCanBeOvertaken) {
    Show(R"("CanvasGroup": {}, "AlphaVisibilityBinding": {"Path": "Flag", "Duration": 1, "InactiveAlpha": 0.25})");
    EXPECT_FALSE(Node->Active());
    EXPECT_EQ(Alpha(), 0.25f);

    Model->Flag->SetValue(true);
    RunSeconds(0.5);
    // Reverses the fade halfway, and the next change reverses it again. The overtaken fade-out
    // must not deactivate the node when its own second would have ended.
    Model->Flag->SetValue(false);
    RunSeconds(0.5);
    Model->Flag->SetValue(true);
    RunSeconds(1.1);
    EXPECT_TRUE(Node->Active());
    EXPECT_EQ(Alpha(), 1);

    Model->Flag->SetValue(false);
    RunSeconds(1.1);
    EXPECT_FALSE(Node->Active());
}

TEST_F(AppearanceBindingsTest, ABlendedClipTurnsRoundWhereItStands) {
    Show(R"("CanvasGroup": {}, "BlendedAnimationVisibilityBinding": {"Path": "Flag", "ClipName": "In"},
            "Animation": {"Clips": {"In": {"Ease": "Linear", "Tracks": {"CanvasGroup.Alpha": [[0, 0], [1, 1]]}}}})");
    EXPECT_EQ(Alpha(), 0);
    Model->Flag->SetValue(true);
    RunSeconds(0.6);
    // Alpha equals clip time here. Turning round at 0.6 and running back for 0.2 s gives 0.4,
    // whereas a restart from the clip's end would give 0.8.
    Model->Flag->SetValue(false);
    RunSeconds(0.2);
    EXPECT_NEAR(Alpha(), 0.4, 0.03);
    RunSeconds(1);
    Model->Flag->SetValue(true);
    RunSeconds(1.1);
    EXPECT_EQ(Alpha(), 1);
}

TEST_F(AppearanceBindingsTest, OnlyLaterSizesAreTweened) {
    Show(R"("LayoutElement": {},
            "BoolTweenSizeBinding": {"Path": "Flag", "FalseSize": [10, 10], "TrueSize": [10, 90], "Duration": 1})");
    Model->Flag->SetValue(true);
    // The height is still 10 in the moment of the change, since the tween needs time to run. The
    // width is 10 in both sizes and would show nothing.
    EXPECT_EQ(Get<LayoutElement>()->PreferredHeight(), 10);
    RunSeconds(1.1);
    EXPECT_EQ(Get<LayoutElement>()->PreferredHeight(), 90);
}

TEST_F(AppearanceBindingsTest, ProgressFollowsItsBoundMaximumAndSurvivesAnEmptyRange) {
    Show(
        R"("RectProgressBinding": {"Path": "Number", "MaxPath": "Limit", "MaxSize": [100, 10], "HideWhenMinSize": true})");
    // Neither value nor maximum has been set yet, so this is the empty range: it must give width 0
    // and a hidden node.
    EXPECT_EQ(Width(), 0);
    EXPECT_FALSE(Node->Active());
    Model->Number->SetValue(2);
    // The maximum arrives after the value and has to trigger a new calculation: 100 * 2 / 8 = 25.
    Model->Limit->SetValue(8);
    EXPECT_EQ(Width(), 25);
    EXPECT_TRUE(Node->Active());
}

TEST_F(AppearanceBindingsTest, MovingBarsArriveEvenAfterAValueThatCameWhileInactive) {
    for (const std::string binding : {
             R"("BaseTweenProgressBinding": {"Path": "Share", "MaxSize": 100, "Duration": 1})",
             R"("TweenRectProgressBinding": {"Path": "Share", "MaxSize": [100, 10], "Duration": 1})",
             R"("SmoothRectProgressBinding": {"Path": "Share", "MaxSize": [100, 10], "MinSpeed": 1})",
             R"("Image": {}, "TweenFillAmountProgressBinding": {"Path": "Share", "Duration": 1})",
         }) {
        SCOPED_TRACE(binding);
        // Fill amounts run from 0 to 1, so they are scaled to match the widths of up to 100.
        const auto shown = [&] { return Get<Image>() ? Get<Image>()->FillAmount() * 100 : Width(); };
        // Set before Show, because the pass before left 0.25 and the bar would start from there.
        Model->Share->SetValue(0);
        Show(binding);
        Model->Share->SetValue(1);
        RunSeconds(0.5);
        EXPECT_NEAR(shown(), 50, 4);

        Node->SetActive(false);
        // Arrives while the node is inactive and its earlier motion was cut off near 50. Once
        // active again the bar must reach 25, not resume towards 100.
        Model->Share->SetValue(0.25f);
        RunSeconds(2);
        Node->SetActive(true);
        RunSeconds(1.1);
        EXPECT_NEAR(shown(), 25, 0.01);
    }
}

TEST_F(AppearanceBindingsTest, APulseRestsWhereItsCurveIsZeroAndNeverHangs) {
    Show(R"("Image": {}, "PulseColorProgressBinding": {"Path": "Share", "Duration": 1, "ResetColor": "#FFFFFF",
            "MinColor": "#000000", "MaxColor": "#FF0000", "DurationMultiplication": [[-1, -1], [0, 0], [1, 1]]})");
    EXPECT_EQ(Get<Image>()->Color(), Color::White());
    Model->Share->SetValue(1);
    RunSeconds(0.6);
    EXPECT_NEAR(Get<Image>()->Color().r, 0.55, 0.07);
    // A negative curve value gives no usable duration, so the pulse settles on MinColor.
    Model->Share->SetValue(-1);
    RunSeconds(1);
    EXPECT_EQ(Get<Image>()->Color(), Color::Black());
    // The curve turns this into a duration close to zero. It has to count as rest, since stepping
    // through cycles that short would take a vast number of them per frame.
    Model->Share->SetValue(1e-6f);
    RunSeconds(1);
    EXPECT_EQ(Get<Image>()->Color(), Color::Black());
}

TEST_F(AppearanceBindingsTest, OfOverlappingLoadsTheLastIsShown) {
    Show(R"("Image": {"Sprite": "Icons/Star"}, "ImageStringAsyncBinding": {"Path": "Word", "AllowEmpty": true})");
    Model->Word->SetValue("Illustrations/Logo");
    // The empty word comes while the logo is still loading. With AllowEmpty it overrides that load
    // and leaves the star in place.
    Model->Word->SetValue("");
    RunFrames(5);
    EXPECT_TRUE(Shows("Icons/Star"));
    Model->Word->SetValue("Illustrations/Oops");
    RunFrames(5);
    EXPECT_TRUE(Shows("Illustrations/Oops"));

    Show(R"("AddressableImage": {},
            "AddressableImageIndexBinding": {"Path": "Number", "Sprites": ["Icons/Star", "Illustrations/Mascot"]})");
    RunFrames(5);
    Model->Number->SetValue(1);
    Model->Number->SetValue(0);
    RunFrames(5);
    EXPECT_TRUE(Shows("Icons/Star"));
    // An index past the end falls back to the last entry, so 7 picks the second of two sprites.
    Model->Number->SetValue(7);
    RunFrames(5);
    EXPECT_TRUE(Shows("Illustrations/Mascot"));
}

TEST_F(AppearanceBindingsTest, ASpriteBoundBeforeItsNodeWasEverActiveIsNotReplacedByTheDefault) {
    Model->Word->SetValue("Illustrations/Oops");
    Show(R"("active": false, "ItemDataContext": {}, "AddressableImage": {"SpriteReference": "Icons/Star"},
            "AddressableImageStringBinding": {"Path": "Word"})");
    // Supplies the value while the node has yet to be active. On activation AddressableImage must
    // not load its own SpriteReference over the bound sprite.
    Get<ItemDataContext>()->SetContext(Model, true);
    Node->SetActive(true);
    RunFrames();
    EXPECT_TRUE(Shows("Illustrations/Oops"));
}

TEST_F(AppearanceBindingsTest, AnEmptyKeyIsReportedAndChangesNothing) {
    Model->Word->SetValue("Icons/Star");
    Show(R"("Image": {}, "ImageStringBinding": {"Path": "Word"})");
    // Without AllowEmpty an empty key is an error, and the star shown so far stays.
    Model->Word->SetValue("");
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Trying to set empty image string from binding.")));
    EXPECT_TRUE(Shows("Icons/Star"));
}

TEST_F(AppearanceBindingsTest, TheFirstMatchingVariantDecides) {
    Show(R"("Image": {}, "ColorEnumBinding": {"Path": "Number", "DefaultColor": "#000000",
            "Variants": [{"Value": "1", "Color": "#FFFFFF"}, {"Value": "1", "Color": "#FF0000"}]})");
    EXPECT_EQ(Get<Image>()->Color(), Color::Black());
    // Both variants match 1, so white proves that the earlier entry is taken. The value 0 before
    // it matched none and gave the default.
    Model->Number->SetValue(1);
    EXPECT_EQ(Get<Image>()->Color(), Color::White());
}

TEST_F(AppearanceBindingsTest, AnInstantiatedMaterialLeavesTheSharedOneAlone) {
    const Ref<Material> shared = Assets::Current().Load<Material>("Grayscale");
    Model->Share->SetValue(0.5f);
    Show(R"("Image": {"Material": "Grayscale"}, "ImageMaterialFloatBinding":
            {"Path": "Share", "Image": ".", "MaterialProperty": "_Glow", "InstantiateMaterial": true})");
    // The value must reach the image's own copy, while the material loaded under the shared key
    // does not gain the property.
    EXPECT_EQ(Get<Image>()->Material()->GetFloat("_Glow"), 0.5f);
    EXPECT_FALSE(shared->Has("_Glow"));
}

TEST_F(AppearanceBindingsTest, AnInvalidPaintingSlotIsReportedAndSkipped) {
    const Ref<Material> shared = Assets::Current().Load<Material>("Grayscale");
    // Slot 0 has no material. Its error must not keep the next slot or the saturation entry from
    // writing to the shared material.
    Show(R"("CurrentLevelTextureToMaterialBinding": {
            "Bindings": [{"MaterialProperty": "_A"}, {"Material": "Grayscale", "MaterialProperty": "_B"}],
            "SaturationBinding": {"Material": "Grayscale", "MaterialProperty": "_C"}})");
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Binding #0 is not valid.")));
    EXPECT_TRUE(shared->Has("_B") && shared->Has("_C"));
}

} // namespace
} // namespace TansyBrook
